/*
 * Keeps payee and event records behind unique_ptr, so a reference from GetRegE or GetRegEv stays
 * valid while later Add calls grow the vectors.
 */
#include "wagebase/salarypayment/Dadossalario.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"

TArqSal::~TArqSal() = default;

namespace {
[[noreturn]] void IndiceInvalido(const char* lista, int indice, int total) {
  throw pl::Exception(std::string(lista) + ": índice " + std::to_string(indice) + " fora da lista (" +
                      std::to_string(total) + " registros)");
}
}  // namespace

int TArqSal::AddRegE() {
  FRegE.push_back(std::make_unique<TRegE>());
  return TotalRegE() - 1;
}

TRegE& TArqSal::GetRegE(int indice) const {
  // Tested before the cast, which would turn -1 into a huge size_t.
  if (indice < 0 || indice >= TotalRegE()) IndiceInvalido("TArqSal.GetRegE", indice, TotalRegE());
  return *FRegE[static_cast<std::size_t>(indice)];
}

int TArqSal::AddRegEv() {
  FRegEv.push_back(std::make_unique<TRegEv>());
  return TotalRegEv() - 1;
}

TRegEv& TArqSal::GetRegEv(int indice) const {
  if (indice < 0 || indice >= TotalRegEv()) IndiceInvalido("TArqSal.GetRegEv", indice, TotalRegEv());
  return *FRegEv[static_cast<std::size_t>(indice)];
}

bool DocEncerrado(pl::TDateTime dataPgto) {
  static const pl::TDateTime kFimDoc = pl::EncodeDate(2024, 3, 1);
  return dataPgto <= 0 || dataPgto >= kFimDoc;
}

double LimiarTedNaData(double limiarBanco, pl::TDateTime dataPgto) {
  // 0.01 passes the limiar > 0 test of ObterOperacaoDocTed, so 5.00 goes by TED even when
  // limiarBanco is 0.
  return DocEncerrado(dataPgto) ? 0.01 : limiarBanco;
}
