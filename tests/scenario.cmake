tovik_add_test(test_scenario test_scenario.cpp SCREEN SOUND)
