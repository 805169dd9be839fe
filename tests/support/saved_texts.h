#pragma once
// The sentence that ends every result text, as the Information field reads
// it when the picture was saved and when it was not; each begins with a blank.

#include <string>

inline const std::string SAVED = " Modified picture resource was saved to disk.";
inline const std::string NOT_SAVED = " An error occurred saving the modified picture. It has not been saved to disk.";
