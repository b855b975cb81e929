#pragma once
// The VR product of each benefit type, and the check that every benefit
// row of an order has one.
#include <string>

namespace pl {
class TnClientDataSet;
}

// 1 "VBA", 2 "NAT", 3 "VBV", 4 "VBC", 5 "VBR"; "" for any other type.
std::string SiglaProdutoVR(int tipoBeneficio);
// Raises, naming the employee and the type, for the first row (columns
// CODIGOFUNCCONTR, NOMEFUNC, TIPOBENEFICIO) without a VR product; the
// dataset is left on its first row.
void ValidarProdutosVR(pl::TnClientDataSet& linhas);
