/*
 * Declares B, which holds no data, so the header needs no include.
 */
#pragma once

class B {
public:
    void Hear();
};
