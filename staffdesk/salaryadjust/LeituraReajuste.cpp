/*
 * Gives the salary-adjustment screens null-tolerant column reads, two condition builders and two
 * guards around pending batches and calculated periods. SubstituirRascunhosPendentes changes data:
 * it deletes the clashing rows of other batches and returns a message for the user.
 * RecusarSeHaCalculos only reads its cursor and stops the caller with an exception.
 */
#include "staffdesk/salaryadjust/LeituraReajuste.h"

#include <map>
#include <set>
#include <tuple>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "staffdesk/salaryhistory/nMoxTabSalPercSQL.h"

namespace staffdesk {

int CampoInt(const pl::TnClientDataSet& ds, std::string_view campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsInteger();
}

double CampoNum(const pl::TnClientDataSet& ds, std::string_view campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsFloat();
}

pl::TDateTime CampoData(const pl::TnClientDataSet& ds, std::string_view campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsDateTime();
}

std::string ConstruirWhere(std::string_view clausula) {
  const std::string c(clausula);
  // The search runs on an upper-case copy, so "and" is found too, while the result is cut from the
  // original text. Whatever stands before the first AND is dropped, so the condition must begin
  // with it: " and X = 1" becomes a WHERE on X = 1.
  const std::size_t p = pl::UpperCase(c).find("AND");
  return p == std::string::npos ? c : " WHERE " + c.substr(p + 3);
}

std::string FiltroLotesPercentuaisPendentes(std::string_view empresasLote) {
  const std::string empresas = pl::Trim(empresasLote);
  // A blank list of companies means the pending batches of all companies.
  if (empresas.empty()) return "CODIGOSINDDISSIDIO = 0";
  return pl::Trim(pl::FilterInterval("CODIGOEMPRESA", empresas, pl::tiNumeric, 0, false)) + " AND CODIGOSINDDISSIDIO = 0";
}

std::string SubstituirRascunhosPendentes(int lote, pl::TDateTime data,
                                         const std::vector<std::vector<pl::Variant>>& linhas) {
  // The draft's contracts and class types, by company.
  std::map<int, std::set<std::pair<int, int>>> novos;
  // Positions 2, 4 and 14 are company, contract and class type, so each row needs at least 15
  // values and a change in the column order must be repeated here.
  for (const std::vector<pl::Variant>& l : linhas)
    novos[l[2].AsInteger()].insert({l[4].AsInteger(), l[14].AsInteger()});
  // Per earlier batch: its contracts taken out.
  std::map<int, std::set<std::pair<int, int>>> tirados;
  for (const auto& [empresa, chaves] : novos) {
    // One query per company of the draft. DateOf drops the time, and the draft's own batch is left
    // out, so its rows are never deleted here.
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOREAJUSTESALCONF, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA FROM REAJUSTESALCONF WHERE "
        "CODIGOSINDDISSIDIO = 0 AND CODIGOEMPRESA = :E AND DATAINICIAL = :D AND CODIGOREAJUSTESALCONF <> :L",
        pl::VarArrayOf({empresa, pl::Variant::FromDate(pl::DateOf(data)), lote}));
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const int outro = ds->Fields(0)->AsInteger(), contrato = ds->Fields(1)->AsInteger();
      const int tipoAula = ds->Fields(2)->AsInteger();
      // Contract and class type must both match. If the draft has contract 100 with type 1 and
      // batch 7 holds types 1 and 2 for it, only the type 1 row leaves batch 7.
      if (!chaves.count({contrato, tipoAula})) continue;
      pl::ExecutarSQLDireto(TnMoxTabSalPercSQL::DeleteReajusteSalConfLote(),
                            pl::VarArrayOf({empresa, outro, contrato, tipoAula, 0}));
      // A set of company and contract, so the message counts contracts and not rows: two class
      // types of one contract count once, and the same number in two companies counts twice.
      tirados[outro].insert({empresa, contrato});
    }
  }
  std::string r;
  // One sentence per batch, in ascending batch number, with a line break between them.
  for (const auto& [outro, contratos] : tirados)
    r += std::string(r.empty() ? "" : "\r\n") + "O lote " + std::to_string(outro) +
         ", pendente de efetivação, já tinha reajustes de " + pl::DateToStr(data) + " para " +
         std::to_string(contratos.size()) + " contrato(s) deste rascunho: eles saíram do lote " +
         std::to_string(outro) + " e ficam os deste rascunho (lote " + std::to_string(lote) +
         "), porque efetivar os dois gravaria dois salários na mesma data.";
  return r;
}

void RecusarSeHaCalculos(pl::TnClientDataSet& periodos, std::string_view fim) {
  if (periodos.IsEmpty()) return;
  std::string msg = "Existe(m) cálculo(s) utilizando esta informação:\r\n"
                    "Não poderá ser excluído antes de excluir em Utilitários / Ficha Financeira (Digitação).\r\n"
                    "Empresa   Func   Per\r\n";
  // Zeros fill each column to a fixed width: company 12, contract 345 and period 6 give "0000012
  // 000345 006".
  for (periodos.First(); !periodos.Eof(); periodos.Next())
    msg += pl::PreencherEsquerda(periodos.Fields(0)->AsString(), 7, "0") + " " +
           pl::PreencherEsquerda(periodos.Fields(1)->AsString(), 6, "0") + " " +
           pl::PreencherEsquerda(periodos.Fields(2)->AsString(), 3, "0") + "\r\n";
  throw pl::Exception(msg + std::string(fim));
}

}  // namespace staffdesk
