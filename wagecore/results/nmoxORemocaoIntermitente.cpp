/*
 * Finds and deletes, by SQL on the connection passed in, the rows that an earlier calculation of
 * an intermittent receipt left behind. HaDadosIntermitenteARemover asks whether there may be
 * something to remove, and DeletarDadosIntermitente does the removal, for a whole selection or for
 * a single contract. Both take the company from EmpresaUnicaRemocao and tie the employees to the
 * CLCFOLHA rows of the calculation id, so those rows must exist beforehand; without them nothing
 * matches. The question is wider than the removal, so a true answer may still lead to deletes that
 * find no row.
 */
#include "wagecore/results/nmoxORemocaoIntermitente.h"

#include <set>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wagecore/calculation-input/CalculoContainer.h"

// Gathers the distinct codes of the selection in a set and flags ranges that span several. "1,1"
// inserts 1 twice and leaves one code, so 1 is returned; "3..3" counts as the code 3; "5..2" adds
// no code and ends as an invalid selection.
int EmpresaUnicaRemocao(std::string_view empresas) {
  const std::string texto = pl::Trim(std::string(empresas));
  auto invalida = [&] {
    return pl::Exception("Seleção de empresa inválida para o cálculo: \"" + texto + "\" não é um código de empresa.");
  };
  // The selection read as every screen reads it (items by ";" or ",",
  // ranges "a..b" or "a-b"): the codes it takes, a range open at one end
  // taking more than one.
  std::vector<pl::TItemInclusao> itens;
  try {
    itens = pl::StrToInclusionExV(texto, pl::tiNumeric);
  } catch (const std::exception&) {
    throw invalida();
  }
  std::set<long long> codigos;
  bool varias = false;
  for (const pl::TItemInclusao& i : itens) {
    // A range with equal ends is a single code. The start is tested for empty text first, because
    // two open ends would also compare equal and std::stoll raises on empty text.
    if (!i.faixa || (!i.inicio.empty() && i.inicio == i.fim)) {
      codigos.insert(std::stoll(i.inicio));
      continue;
    }
    // A range from a code down to a smaller one takes none.
    varias = varias || i.inicio.empty() || i.fim.empty() || std::stoll(i.inicio) < std::stoll(i.fim);
  }
  // Tested before the code itself is checked, so "1;2" gets the message about more than one
  // company and not the one about an invalid code.
  if (varias || codigos.size() > 1)
    throw pl::Exception("O cálculo não está preparado para receber mais de uma empresa. Comunique o Suporte.");
  // Only a code reaches the statements, as a bound value.
  if (codigos.empty() || *codigos.begin() < 0 || *codigos.begin() > 999999999) throw invalida();
  // The check above leaves at most nine digits, so the cast to a 32-bit int loses nothing.
  return static_cast<int>(*codigos.begin());
}

// Runs a series of deletes and one update, each limited to the company, the contract selection and
// the CLCFOLHA rows of the calculation. The company is read before the try block, so a refused
// selection reaches the caller with its own message and without the removal's prefix.
// CurPerCalcFerResc is replaced on the way and stays open in the container.
void DeletarDadosIntermitente(TCalculoContainer& c, int idCalculo, pl::TnDMConexao* con) {
  const int empresa = EmpresaUnicaRemocao(c.FEmpresas);
  try {
    const pl::Variant compet = pl::Variant::FromDate(pl::DateOf(c.FCompet));
    const int conv = c.FcodigoConvocacao, seq = c.FSeqReciboIntermitente;
    // The receipt's own calculation type, as the recording wrote it.
    const int tipo = c.FCodigoTipoCalcReciboIntermitente != 0 ? c.FCodigoTipoCalcReciboIntermitente : c.FCodigoTipoCalc;
    // The run's employees: its contract selection (checked by the filter) and
    // its CLCFOLHA rows. A single contract (the removal of one employee in
    // the loop) is a bound value, so that the statements keep one text for
    // the whole run and are prepared once.
    const std::string funcs = pl::Trim(c.FFuncs);
    // Digits alone, nine at most, so std::stoi below cannot overflow: "123" is bound as :FUNC,
    // while "1;2" goes through FilterInterval into the text.
    const bool umContrato = !funcs.empty() && funcs.size() <= 9 &&
                            funcs.find_first_not_of("0123456789") == std::string::npos;
    // The parameters appear here in the order :EMPRESA, :FUNC (single contract), :IDCALCULO, which
    // is the order in which valores appends them. A statement's own parameters must therefore
    // stand before this text.
    auto doCalculo = [&](const char* alias) {
      const std::string a(alias);
      return " AND " + a + ".CODIGOEMPRESA = :EMPRESA" +
             (umContrato ? " AND " + a + ".CODIGOFUNCCONTR = :FUNC" : pl::FilterInterval(a + ".CODIGOFUNCCONTR", c.FFuncs)) +
             " AND EXISTS (SELECT 1 FROM CLCFOLHA TMP WHERE TMP.IDCALCULO = :IDCALCULO AND TMP.CODIGOEMPRESA = " + a +
             ".CODIGOEMPRESA AND TMP.CODIGOFUNCCONTR = " + a + ".CODIGOFUNCCONTR)";
    };
    // The statement's own values, then those of doCalculo.
    auto valores = [&](std::vector<pl::Variant> v) {
      v.emplace_back(empresa);
      if (umContrato) v.emplace_back(std::stoi(funcs));
      v.emplace_back(idCalculo);
      return pl::Variant(v);
    };
    auto executar = [&](const std::string& sql, const pl::Variant& valores) { pl::ExecutarSQLDireto(sql, valores, con); };

    // The monthly period of the payment date.
    pl::DestruirSQL(c.CurPerCalcFerResc);
    c.CurPerCalcFerResc = pl::ExecutarSQL(
        "SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :EMPRESA AND CODIGOTIPOCALC = 1 AND "
        "DATAINICIALFOLHA <= :DATA AND DATAFINALFOLHA >= :DATA ORDER BY CODIGOPERCALCULO",
        pl::Variant({empresa, pl::Variant::FromDate(pl::DateOf(c.FDataPgto))}), true, false, -1, "PerCalcFerResc",
        con);
    c.CurPerCalcFerResc->First();
    // If periods overlap, the lowest code is taken, as the cursor is ordered and read on its first
    // row. Without a monthly period this delete is skipped and the rest still runs. The rows are
    // matched by period and employee, not by convocation.
    if (!c.CurPerCalcFerResc->Eof())
      executar("DELETE FROM FERIASEVDCTO X WHERE X.CODIGOPERCALCULO = :PERIODO" + doCalculo("X"),
               valores({c.CurPerCalcFerResc->Fields(0)->AsInteger()}));

    const pl::Variant convCompet = valores({conv, compet});
    executar("DELETE FROM CALCULOPENSAO X WHERE X.CODIGOCONVOCACAO = :CONV AND X.DATAPGTO = :DATAPGTO" + doCalculo("X"),
             valores({conv, pl::Variant::FromDate(pl::DateOf(c.FDataPgto))}));
    // The health-plan rows carry no competence: the receipt's sequence tells them.
    executar("DELETE FROM CALCULOFUNCPLANOSAUDE X WHERE X.CODIGOCONVOCACAO = :CONV AND "
             "(X.SEQRECIBOINTERMITENTE IS NULL OR X.SEQRECIBOINTERMITENTE = :SEQ)" + doCalculo("X"),
             valores({conv, seq}));
    executar("DELETE FROM CALCULOPROF X WHERE X.CODIGOCONVOCACAO = :CONV AND X.SEQRECIBOINTERMITENTE = :SEQ AND "
             "X.COMPET = :COMPET" + doCalculo("X"),
             valores({conv, seq, compet}));
    executar("DELETE FROM IRRFFOLHA X WHERE X.ORIGEMIRRF = 16 AND X.CODIGOCONVOCACAO = :CONV AND X.COMPET = :COMPET" +
                 doCalculo("X"),
             convCompet);
    // The credits are found through the keys of their debits, so they must go before the debits
    // do; after the next delete the subselect would find no key and the credits would stay.
    if (c.FSimulado == tsCalMedia || c.FSimulado == tsCalMediaComMemCalculo || c.FSimulado == tsRescisaoSimulada)
      executar("DELETE FROM CREDITOFOLHA WHERE CHAVEDEBITOFOLHA IN (SELECT X.CHAVEDEBITOFOLHA FROM DEBITOFOLHA X "
               "WHERE X.CODIGOCONVOCACAO = :CONV AND X.COMPET = :COMPET" + doCalculo("X") + ")",
               convCompet);
    executar("DELETE FROM DEBITOFOLHA X WHERE X.CODIGOCONVOCACAO = :CONV AND X.COMPET = :COMPET" + doCalculo("X"),
             convCompet);
    const std::string recibo =
        " X.CODIGOCONVOCACAO = :CONV AND X.COMPET = :COMPET AND X.SEQRECIBOINTERMITENTE = :SEQ AND "
        "X.CODIGOTIPOCALC = :TIPO" + doCalculo("X");
    // Same order as the parameters in recibo: convocation, competence, sequence, type, then those
    // of doCalculo.
    const pl::Variant valoresRecibo = valores({conv, compet, seq, tipo});
    executar("DELETE FROM INTERMITENTEEVENTO X WHERE" + recibo, valoresRecibo);
    executar("DELETE FROM INTERMITENTERATEIO X WHERE" + recibo, valoresRecibo);
    // The hours history is kept and marked with status 1 instead of deleted, and
    // HaDadosIntermitenteARemover does not count rows in that status.
    executar("UPDATE FUNCCONTRINTERMHSCALC X SET STATUS = 1 WHERE X.CODIGOCONVOCACAO = :CONV AND X.COMPET = :COMPET" +
                 doCalculo("X"),
             convCompet);
    // The worked days go with their receipt row.
    executar("DELETE FROM DIATRABINTERMITENTEDET X WHERE" + recibo, valoresRecibo);
    executar("DELETE FROM DIATRABINTERMITENTE X WHERE" + recibo, valoresRecibo);
  } catch (const std::exception& e) {
    // Nothing is undone here: the deletes that ran before the failure remain in the open
    // transaction.
    throw pl::Exception(std::string("Remoção dados Intermitente, erro: \r\n") + e.what());
  }
}

// Asks table by table and stops at the first one with a row. CREDITOFOLHA is not asked, since the
// removal reaches its rows through DEBITOFOLHA, which is.
bool HaDadosIntermitenteARemover(TCalculoContainer& c, int idCalculo, pl::TnDMConexao* con) {
  const int empresa = EmpresaUnicaRemocao(c.FEmpresas);
  const pl::Variant compet = pl::Variant::FromDate(pl::DateOf(c.FCompet));
  const pl::Variant pgto = pl::Variant::FromDate(pl::DateOf(c.FDataPgto));
  // The run's employees, as the removal's statements take them.
  const std::string doCalculo =
      " X.CODIGOEMPRESA = :EMPRESA" + pl::FilterInterval("X.CODIGOFUNCCONTR", c.FFuncs) +
      " AND EXISTS (SELECT 1 FROM CLCFOLHA TMP WHERE TMP.IDCALCULO = :IDCALCULO AND TMP.CODIGOEMPRESA = "
      "X.CODIGOEMPRESA AND TMP.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR)";
  // The condition comes first in the text and ends in AND, because doCalculo here starts without
  // one; the company and the calculation id are therefore appended after the condition's own
  // values.
  auto existe = [&](const std::string& tabela, const std::string& condicao, std::vector<pl::Variant> valores) {
    valores.emplace_back(empresa);
    valores.emplace_back(idCalculo);
    auto ds = pl::ExecutarSQL("SELECT COUNT(*) FROM " + tabela + " X WHERE " + condicao + doCalculo,
                              pl::Variant(std::move(valores)), true, false, -1, "", con);
    return ds->Fields(0)->AsInteger() > 0;
  };
  try {
    auto periodo = pl::ExecutarSQL(
        "SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :EMPRESA AND CODIGOTIPOCALC = 1 AND "
        "DATAINICIALFOLHA <= :DATA AND DATAFINALFOLHA >= :DATA",
        pl::Variant({empresa, pgto}), true, false, -1, "", con);
    // Looks at each monthly period that contains the payment date, where the removal takes the
    // first.
    for (periodo->First(); !periodo->Eof(); periodo->Next())
      if (existe("FERIASEVDCTO", "X.CODIGOPERCALCULO = :PERIODO AND", {periodo->Fields(0)->AsInteger()})) return true;
    if (existe("CALCULOPENSAO", "X.DATAPGTO = :DATAPGTO AND", {pgto})) return true;
    // These rows have no competence to filter by, so a health-plan row of the employees from any
    // month is enough for a true answer.
    if (existe("CALCULOFUNCPLANOSAUDE", "", {})) return true;
    if (existe("IRRFFOLHA", "X.ORIGEMIRRF = 16 AND X.COMPET = :COMPET AND", {compet})) return true;
    for (const char* tabela : {"CALCULOPROF", "DEBITOFOLHA", "INTERMITENTEEVENTO", "INTERMITENTERATEIO",
                               "DIATRABINTERMITENTEDET", "DIATRABINTERMITENTE"})
      if (existe(tabela, "X.COMPET = :COMPET AND", {compet})) return true;
    // A null status counts as still to be marked; the explicit IS NULL is needed because NULL <> 1
    // is not true in SQL.
    return existe("FUNCCONTRINTERMHSCALC", "X.COMPET = :COMPET AND (X.STATUS IS NULL OR X.STATUS <> 1) AND", {compet});
  } catch (const std::exception& e) {
    throw pl::Exception(std::string("Remoção dados Intermitente, erro: \r\n") + e.what());
  }
}
