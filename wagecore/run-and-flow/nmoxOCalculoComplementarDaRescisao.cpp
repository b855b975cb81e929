// The check that a complementary termination's row carries its
// termination's fields: the complement calculates the termination's items
// again from its own row, with its movement, and takes off what the
// termination paid, so other days, twelfths or marks would pay items again
// or leave them out (an overtime complement paid with no INSS or FGTS) with
// no word.
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

enum class TTipoCampo { Data, Numero, Marca };

struct TCampoRescisao {
  const char* Nome;
  TTipoCampo Tipo;
};

// The fields the calculation of the items reads (the guide's list of what a
// complement copies from its termination).
constexpr TCampoRescisao kCampos[] = {
    {"DATARESC", TTipoCampo::Data},
    {"CODIGOCAUSA", TTipoCampo::Numero},
    {"DIASPGTOMES", TTipoCampo::Numero},
    {"AVOSFERIASPROP", TTipoCampo::Numero},
    {"AVOSFERIASAVISO", TTipoCampo::Numero},
    {"DIASAVISOPREVIO", TTipoCampo::Numero},
    {"DATAAVISOPREVIO", TTipoCampo::Data},
    {"AVISOPREVIOPROP", TTipoCampo::Marca},
    {"DIASAVISOPREVIOPROP", TTipoCampo::Numero},
    {"AVISOPROP13", TTipoCampo::Numero},
    {"AVISOPROPFERIAS", TTipoCampo::Numero},
    {"PERCMULTAFGTS", TTipoCampo::Numero},
    {"PAGAFERIASVENC", TTipoCampo::Marca},
    {"PAGAFERIASPROPMENOSANO", TTipoCampo::Marca},
    {"PAGAFERIASPROPMAISANO", TTipoCampo::Marca},
    {"PAGA13MENOSANO", TTipoCampo::Marca},
    {"PAGA13MAISANO", TTipoCampo::Marca},
    {"PAGA13AVISOMENOSANO", TTipoCampo::Marca},
    {"PAGA13AVISOMAISANO", TTipoCampo::Marca},
};

// A field's value as the items read it: a missing number is 0, a mark is
// '1' or not.
std::string Comparavel(const pl::TField* f, TTipoCampo tipo) {
  switch (tipo) {
    case TTipoCampo::Data:
      return f->IsNull() ? std::string() : pl::FormatDateTime("dd/mm/yyyy", f->AsDateTime());
    case TTipoCampo::Numero:
      return pl::FloatToStr(f->IsNull() ? 0.0 : f->AsFloat());
    case TTipoCampo::Marca:
      return pl::Trim(f->AsString()) == "1" ? "1" : "0";
  }
  return {};
}

// As the clerk sees it in the row.
std::string Mostrado(const pl::TField* f, TTipoCampo tipo) {
  if (f->IsNull()) return "vazio";
  if (tipo == TTipoCampo::Marca) return "'" + pl::Trim(f->AsString()) + "'";
  return Comparavel(f, tipo);
}

}  // namespace

void TmoxOCalculo::ValidarComplementarComoRescisao() {
  TCalculoContainer& c = *FContainer;
  if (c.FCodigoTipoCalc != tncfRescisaoCompl || c.FCalculandoProvisao || c.FCalculandoReciboFeriasResc ||
      c.FSimulado != 0)
    return;
  pl::TnClientDataSet* r = c.curRescisao.get();
  if (r == nullptr || !r->Active() || r->IsEmpty() || r->Eof()) return;
  const pl::TField* numero = r->FindField("COMPLEMENTAR");
  if (numero == nullptr || numero->AsInteger() <= 0) return;
  const int complementar = numero->AsInteger();
  std::string colunas;
  for (const TCampoRescisao& k : kCampos) colunas += std::string(colunas.empty() ? "" : ", ") + k.Nome;
  const auto linha = [&](int n) {
    return pl::ExecutarSQL("select " + colunas +
                               " from RESCISAO where CODIGOEMPRESA = :E and CODIGOFUNCCONTR = :F and "
                               "COMPLEMENTAR = :C",
                           pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr, n}));
  };
  auto rescisao = linha(0);
  auto compl_ = linha(complementar);
  // A complement without its termination is told by the calculation itself.
  if (rescisao->IsEmpty() || compl_->IsEmpty()) return;
  std::vector<std::string> diferentes;
  for (int i = 0; i < static_cast<int>(std::size(kCampos)); ++i) {
    const TCampoRescisao& k = kCampos[i];
    const pl::TField* a = rescisao->Fields(i);
    const pl::TField* b = compl_->Fields(i);
    if (Comparavel(a, k.Tipo) == Comparavel(b, k.Tipo)) continue;
    diferentes.push_back(std::string(k.Nome) + " (" + Mostrado(a, k.Tipo) + " na rescisão, " +
                         Mostrado(b, k.Tipo) + " na complementar)");
  }
  if (diferentes.empty()) return;
  std::string lista;
  for (std::size_t i = 0; i < diferentes.size(); ++i)
    lista += (i == 0 ? "" : i + 1 == diferentes.size() ? " e " : ", ") + diferentes[i];
  throw pl::Exception(
      "Contrato " + std::to_string(c.FCodigoFuncContr) + " da empresa " + std::to_string(c.FCodigoEmpresa) +
      ": a rescisão complementar " + std::to_string(complementar) +
      " não tem os campos da rescisão que ela calcula de novo: " + lista +
      ". O cálculo do contrato foi interrompido, nada gravado; copie esses campos da rescisão "
      "(COMPLEMENTAR 0) para a linha da complementar e calcule de novo.");
}
