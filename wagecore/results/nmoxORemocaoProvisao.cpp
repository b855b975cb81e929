/*
 * Removes an earlier provision or resilição before the run records its own, and inserts or removes
 * the union contribution of the competence. DeletarProvisao walks the employee cursor and runs,
 * for each row, the statements chosen by ComandosRemocaoProvisao. DeletarResilicao instead works
 * on the whole contract selection at once, with the sequence taken from the container's
 * termination cursor, which must already be open on the wanted row. The container supplies
 * competence, dates, selection and cursors to both.
 */
#include "wagecore/results/nmoxORemocaoProvisao.h"

#include <cctype>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxORemocaoCalculo.h"
#include "wagecore/results/nmoxORemocaoFeriasRescisao.h"

// The calculation type decides before the vacation setting: type 21 gives the two 13th salary
// statements even when usarProvisaoFeriasAntiga is true. An empty list tells DeletarProvisao that
// there is nothing to remove.
std::vector<std::string> ComandosRemocaoProvisao(int codigoTipoCalc, bool usarProvisaoFeriasAntiga) {
  if (codigoTipoCalc == 1 || codigoTipoCalc == 21 || codigoTipoCalc == 23) return {"Provisao13Del", "Provisao13RatDel"};
  if (usarProvisaoFeriasAntiga) return {"ProvisaoFeriasDel", "ProvisaoFerRatDel"};
  return {};
}

// Returns quietly when no statement applies or the employee cursor is missing or closed. Otherwise
// it moves that cursor through all its rows and leaves it at the end, so a caller that needs a
// current employee must position it again.
void DeletarProvisao(TCalculoContainer& c, bool usarProvisaoFeriasAntiga, pl::TnDMConexao* con) {
  try {
    const auto comandos = ComandosRemocaoProvisao(c.FCodigoTipoCalc, usarProvisaoFeriasAntiga);
    pl::TnClientDataSet* func = c.FcurFuncionario.get();
    if (comandos.empty() || func == nullptr || !func->Active()) return;
    const pl::Variant compet = pl::Variant::FromDate(pl::DateOf(c.FCompet));
    for (func->First(); !func->Eof(); func->Next()) {
      // Company, contract and competence, in the order shared by the statements that
      // ComandosRemocaoProvisao can return.
      const pl::Variant valores({func->Fields(1)->AsInteger(), func->Fields(2)->AsInteger(), compet});
      for (const auto& nome : comandos) pl::ExecutarSQLDireto(nome, valores, con);
    }
  } catch (const std::exception& e) {
    throw pl::Exception(std::string("Remoção dados Provisão, erro: \r\n") + e.what());
  }
}

// Stricter than EmpresaUnicaRemocao: " 12 " gives 12, but "1,1" and "1..1" are refused, because
// only digits may remain after trimming.
int EmpresaUnica(const std::string& empresas) {
  std::size_t i = 0, fim = empresas.size();
  while (i < fim && std::isspace(static_cast<unsigned char>(empresas[i]))) ++i;
  while (fim > i && std::isspace(static_cast<unsigned char>(empresas[fim - 1]))) --fim;
  const std::string texto = empresas.substr(i, fim - i);
  // Nine digits at most keep std::stoi within a 32-bit int.
  bool valido = !texto.empty() && texto.size() <= 9;
  for (char ch : texto) valido = valido && std::isdigit(static_cast<unsigned char>(ch));
  if (!valido)
    throw pl::Exception("O cálculo não está preparado para receber mais de uma empresa. Comunique o Suporte.");
  return std::stoi(texto);
}

// The company check and the search for the resilição are inside the try block, so their messages
// also carry the prefix. The period cursor is replaced before the termination cursor is checked,
// and thus changes even when no resilição is found.
void DeletarResilicao(TCalculoContainer& c, pl::TnDMConexao* con) {
  try {
    const int empresa = EmpresaUnica(c.FEmpresas);
    // The monthly period that contains the reference date; opened without
    // the timed commit of the run's cursors.
    const pl::TDateTime referencia = c.FCodigoTipoCalc == 60 ? c.FDataFinal : c.FDataPgto;
    pl::DestruirSQL(c.CurPerCalcFerResc);
    const pl::Variant data = pl::Variant::FromDate(pl::DateOf(referencia));
    c.CurPerCalcFerResc = pl::ExecutarSQL(
        "SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :EMPRESA AND CODIGOTIPOCALC = 1 "
        "AND DATAINICIALFOLHA <= :DATAREF AND DATAFINALFOLHA >= :DATAREF ORDER BY CODIGOPERCALCULO",
        pl::Variant({empresa, data}), true, false, -1, {}, con);
    c.CurPerCalcFerResc->First();

    pl::TnClientDataSet* resc = c.curRescisao.get();
    if (resc == nullptr || !resc->Active() || resc->IsEmpty())
      throw pl::Exception("Resilição não encontrada para a empresa " + std::to_string(empresa));
    // Read from the row the cursor stands on; it is not moved to the first one here.
    const int seq = resc->Fields(2)->AsInteger();
    // Only codes and ranges of the selection reach the text.
    const std::string contratos = pl::FilterInterval("CODIGOFUNCCONTR", c.FFuncs);
    // The contract filter is already part of the text and takes no value, so company and sequence
    // are enough for the four deletes that use this key.
    const pl::Variant chave({empresa, seq});

    // The discounts belong to a period, not to a resilição sequence. When no monthly period
    // contains the reference date, they are left alone and the other deletes still run.
    if (!c.CurPerCalcFerResc->IsEmpty())
      pl::ExecutarSQLDireto("DELETE FROM FERIASEVDCTO WHERE CODIGOEMPRESA = :EMPRESA" + contratos +
                                " AND CODIGOPERCALCULO = :PERIODO",
                            pl::Variant({empresa, c.CurPerCalcFerResc->Fields(0)->AsInteger()}), con);
    pl::ExecutarSQLDireto("DELETE FROM IRRFFOLHA WHERE CODIGOEMPRESA = :EMPRESA" + contratos +
                              " AND ORIGEMIRRF = 15 AND RESILICAOSEQ = :SEQ",
                          chave, con);
    pl::ExecutarSQLDireto("DELETE FROM DEBITOFOLHA WHERE CODIGOEMPRESA = :EMPRESA" + contratos +
                              " AND TIPOMOVIMENTO = 15 AND RESILICAOSEQ = :SEQ",
                          chave, con);
    pl::ExecutarSQLDireto(
        "DELETE FROM CALCULOPROF WHERE CODIGOEMPRESA = :EMPRESA" + contratos + " AND RESILICAOSEQ = :SEQ", chave, con);
    pl::ExecutarSQLDireto("DELETE FROM RESILICAOEVENTO WHERE CODIGOEMPRESA = :EMPRESA" + contratos + " AND SEQ = :SEQ",
                          chave, con);
  } catch (const std::exception& e) {
    throw pl::Exception(std::string("Remoção dos dados da resilição. Erro: \r\n") + e.what());
  }
}

// The competence goes in three times, as a date and as its month and year: 1 March 2024 is passed
// along with 3 and 2024.
void InserirCalcContrSind(const TCalculoContainer& c, int idCalculo, pl::TnDMConexao* con) {
  const pl::TDateTime compet = pl::DateOf(c.FCompet);
  pl::ExecutarSQLDireto("CalcContribSindIns",
                        pl::Variant({pl::Variant::FromDate(compet), pl::Variant::FromDate(pl::DateOf(c.FDataFinal)),
                                     idCalculo, pl::MonthOf(compet), pl::YearOf(compet)}),
                        con);
}

// Does nothing when the run may not calculate the contribution, so existing contributions and
// their payment competence stay as they are.
void DeletarAtualizarCalcContrSind(const TCalculoContainer& c, bool podeCalcularContribSindical,
                                   pl::TnDMConexao* con) {
  if (!podeCalcularContribSindical) return;
  DeletarContrSind(c, con);
  AtualizarCalcContrSind(c, con);
}
