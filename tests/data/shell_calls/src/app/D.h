#pragma once
// D passes an A on and calls nothing of it, nor of B, which only this comment names.
class A;

struct D {
    A* a = nullptr;
};

void Pass(D* d);
