tovik_add_test(test_soak test_soak.cpp SOUND TIMEOUT 900)
