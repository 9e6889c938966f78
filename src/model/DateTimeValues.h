#pragma once
// The readable forms of the CIP date and time types: checks that turn a text into its
// number, and formatters that turn a number back into text.

struct DateTimeValues {
};
