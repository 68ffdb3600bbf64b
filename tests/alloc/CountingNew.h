#pragma once
// Every C++ allocation of the program counted while `counting` is set: included by exactly one source file
// of each allocation test program, which replaces the global operator new with this one.
#include <cstdlib>
#include <new>

namespace alloctest {
inline bool counting = false;
inline long allocations = 0;
} // namespace alloctest

void* operator new(std::size_t size) {
    if (alloctest::counting) ++alloctest::allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
