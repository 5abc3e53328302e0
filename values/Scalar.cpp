#include "values/Scalar.h"

#include "values/NumberText.h"

bool CScalar::Parse(std::string_view text, std::size_t* stop) {
    return numtext::ParseFields(text, 1, &value, stop);
}

std::string CScalar::Format(int precision) const {
    return numtext::FormatFields(&value, 1, precision);
}
