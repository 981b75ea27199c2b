tovik_add_test(test_reading test_reading.cpp)
