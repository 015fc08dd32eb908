// Code that stands for a lower layer's own, for the link tests (tests/layers/CMakeLists.txt): it
// links what that layer's library links and nothing more, and takes the address of one of that
// library's functions and, given QUILLO_UPPER_FUNCTION, of a function of a layer above it.
#include QUILLO_OWN_HEADER
#ifdef QUILLO_UPPER_HEADER
#include QUILLO_UPPER_HEADER
#endif

int main() {
    // Kept through volatile, so that no optimisation drops a reference the link must resolve.
    void (*volatile own)() = reinterpret_cast<void (*)()>(&QUILLO_OWN_FUNCTION);
#ifdef QUILLO_UPPER_FUNCTION
    void (*volatile upper)() = reinterpret_cast<void (*)()>(&QUILLO_UPPER_FUNCTION);
    return own != upper ? 0 : 1;
#else
    return own != nullptr ? 0 : 1;
#endif
}
