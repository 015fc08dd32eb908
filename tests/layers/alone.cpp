// The program a layer's library is linked into whole, with only the libraries it uses, for the
// link test: every reference its files make must be met by them (tests/layers/CMakeLists.txt).
int main() { return 0; }
