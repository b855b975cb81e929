/*
 * Decides which beneficiaries are left out of a base year's income statements. The constructor
 * reads the income limit, the beneficiaries' categories and the companies with withheld tax into
 * memory, and PularRegistro then decides from these without further queries. SetOpcoes should come
 * before the first decision; until then the options are 1 and nobody is skipped.
 */
#include "platform/brand/ControleDIRF.h"

#include "platform/core/Config.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"

namespace pl {

TnControleDIRF::TnControleDIRF(std::string_view empresas, int /*reservado*/, TDateTime anoBase) {
  const std::string texto = Trim(nConfig().GetString("LimiteRendimentoDIRF", ""));
  if (!texto.empty()) {
    std::string t = texto;
    // stod expects a decimal point, so "7500,50" is turned into 7500.50 first. Text it cannot
    // convert gives 6000, and a blank setting keeps the member's initial 6000.
    for (char& c : t)
      if (c == ',') c = '.';
    try {
      limite_ = std::stod(t);
    } catch (...) {
      limite_ = 6000.0;
    }
  }
  const Variant ano = VarArrayOf({Variant::FromDate(anoBase)});
  // A beneficiary may have several rows in the year; MAX reduces them to one, so categories 1 and
  // 2 together count as 2.
  auto cat = ExecutarSQL(
      "SELECT B.CODIGOEMPRESA, B.TIPOINSCRBENEF, B.INSCRFEDERALBENEF, MAX(B.CATEGORIABENEF) AS CATEGORIA "
      "FROM DIRFREGBENEFICIARIO B WHERE B.ANOBASE = :PANOBASE" +
          FilterInterval("B.CODIGOEMPRESA", empresas) +
          " GROUP BY B.CODIGOEMPRESA, B.TIPOINSCRBENEF, B.INSCRFEDERALBENEF",
      ano);
  for (cat->First(); !cat->Eof(); cat->Next()) {
    const int tipo = cat->FieldByName("TIPOINSCRBENEF")->AsInteger();
    int c = cat->FieldByName("CATEGORIA")->IsNull() ? 0 : cat->FieldByName("CATEGORIA")->AsInteger();
    // A missing or out-of-range category follows the same rule as Categoria: inscription type 1 is
    // an employee, others are third parties.
    if (c < 1 || c > 3) c = tipo == 1 ? 1 : 3;
    categorias_[{cat->FieldByName("CODIGOEMPRESA")->AsInteger(), tipo,
                 cat->FieldByName("INSCRFEDERALBENEF")->AsString()}] = c;
  }
  // Companies enter the set through either table. The year is passed twice because the two halves
  // of the UNION name their parameters differently.
  auto irrf = ExecutarSQL(
      "SELECT DISTINCT R.CODIGOEMPRESA FROM DIRFREG2 R WHERE R.ANOBASE = :PANOBASE AND R.TIPOINFORME <> 3 "
      "AND R.VALORRETIDO > 0" +
          FilterInterval("R.CODIGOEMPRESA", empresas) +
          " UNION SELECT DISTINCT D.CODIGOEMPRESA FROM DIRFREG2DET D WHERE D.ANOBASE = :PANOBASE2 "
          "AND D.VALORRETIDO > 0" +
          FilterInterval("D.CODIGOEMPRESA", empresas),
      VarArrayOf({Variant::FromDate(anoBase), Variant::FromDate(anoBase)}));
  for (irrf->First(); !irrf->Eof(); irrf->Next()) empresasComIRRF_.insert(irrf->Fields(0)->AsInteger());
}

// The order is director, employee, third party, which is not the order of the category numbers (1
// is employee, 2 director).
void TnControleDIRF::SetOpcoes(int diretor, int funcionario, int terceiro) {
  opDiretor_ = diretor;
  opFuncionario_ = funcionario;
  opTerceiro_ = terceiro;
}

int TnControleDIRF::Categoria(int empresa, int tipoInscr, const std::string& inscricao) const {
  // The inscription must be spelled exactly as stored, since the key compares it as text.
  const auto it = categorias_.find({empresa, tipoInscr, inscricao});
  if (it != categorias_.end()) return it->second;
  return tipoInscr == 1 ? 1 : 3;
}

bool TnControleDIRF::PularRegistro(int empresa, int tipoInscr, const std::string& inscricao, double rendimento,
                                   double retido, double /*isentos*/) const {
  const int categoria = Categoria(empresa, tipoInscr, inscricao);
  const int opcao = categoria == 2 ? opDiretor_ : categoria == 3 ? opTerceiro_ : opFuncionario_;
  const bool comIRRF = retido > 0;
  // Strictly above: with a limit of 6000, an income of 6000.00 does not count. Under option 6,
  // 7000 without withheld tax is kept; option 5 keeps it only if the company is in
  // empresasComIRRF_.
  const bool acimaLimite = rendimento > limite_;
  const bool empresaComIRRF = empresasComIRRF_.count(empresa) > 0;
  bool gerar;
  switch (opcao) {
    case 1: gerar = true; break;
    case 2: gerar = comIRRF; break;
    case 3: gerar = !comIRRF; break;
    case 4: gerar = empresaComIRRF; break;
    case 5:
    case 7: gerar = empresaComIRRF && (comIRRF || acimaLimite); break;
    case 6: gerar = comIRRF || acimaLimite; break;
    // Option 0 and unknown options generate nothing, so the record is skipped.
    default: gerar = false; break;
  }
  return !gerar;
}

}  // namespace pl
