tovik_add_test(test_volume test_volume.cpp SOUND)
