tovik_add_test(test_skins test_skins.cpp SCREEN)
