#pragma once
// Helpers of the accounting run's files. Opening the run's cursors: each query in read-only transaction 1; a
// cursor already open is run again with the new values, keeping its first text.
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"

namespace contabilizacao {

using Cursor = std::unique_ptr<pl::TnClientDataSet>;

void AbrirOuAtualizar(Cursor& c, std::string_view textoOuNome, const pl::TParams& params);
void AbrirOuAtualizar(Cursor& c, std::string_view textoOuNome, const pl::Variant& valores = pl::Variant());
// Opens anew, releasing what the cursor held.
void Abrir(Cursor& c, std::string_view textoOuNome, const pl::TParams& params);
void Abrir(Cursor& c, std::string_view textoOuNome, const pl::Variant& valores = pl::Variant());
// Opens anew a query over every employee of the period, its rows then in
// employee order (column CODIGOFUNCCONTR) for FaixaDoEmpregado.
void AbrirPorEmpregado(Cursor& c, std::string_view textoOuNome, const pl::TParams& params);
// Restricts such a cursor to the rows of employee `func`.
void FaixaDoEmpregado(pl::TnClientDataSet& c, const pl::Variant& func);

// The reversal code of a negative vacation-provision column (1501 -> 1518
// ...); other codes stay.
int EstornoProvisaoFerias(int codigo);
// The reversal code of a negative 13th-salary provision column (1601 ->
// 1616 ... 1607 -> 1619, any other i -> i + 4).
int EstornoProvisao13(int codigo);

// A number with at least `largura` digits, zeros in front, as the pattern
// "0000" of FormatFloat writes it ("0042", "-0005", "123456").
std::string ComZeros(double v, int largura);

// True for a (trimmed) event structure whose calculated values the special
// postings read (collective-agreement differences, net pay, vacation net,
// 13th-salary advance, profit distribution and sharing, health plan); the
// run reads the calculated events of these structures only.
bool EstruturaDosLancamentosEspeciais(const std::string& estrutura);

}  // namespace contabilizacao
