/*
 * Declares A; Run takes D by pointer, so a forward declaration suffices.
 */
#pragma once
class D;

class A {
public:
    void Run(D* handle);
};
