#include "wagecore/results/nmoxOResultadosDaFonte.h"

#include <tuple>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wagecore/results/nmoxORemocaoCalculo.h"

namespace {

pl::Variant Data(pl::TDateTime d) { return pl::Variant::FromDate(pl::DateOf(d)); }

pl::Variant Chave(const TnChaveRecibo& k) {
  return pl::Variant({k.Empresa, k.Contrato, Data(k.DataInicial), Data(k.DataInicialFerias), k.Seq});
}

}  // namespace

bool TnChaveRecibo::operator<(const TnChaveRecibo& o) const {
  return std::tie(Empresa, Contrato, DataInicial, DataInicialFerias, Seq) <
         std::tie(o.Empresa, o.Contrato, o.DataInicial, o.DataInicialFerias, o.Seq);
}

bool TnChaveRecibo::operator==(const TnChaveRecibo& o) const { return !(*this < o) && !(o < *this); }

const char* const kRemocaoRecibo[] = {
    "AdtoFeriasUpd1",  "CalculoPensaoDel1",    "CalculoFuncPlanoSaudeDel1", "CalculoProfDel1",
    "IRRFFolhaDel3",   "DebitoFolhaDel3",      "ValeParcelaDel1",           "ValeDel1",
    "FeriasEventoDel", "CalculoEventoDifDel2", "MemoriaCalculoDel2",        "HistCalculoMensalDel3"};

std::int64_t RemoverLinhasRecibo(const TnChaveRecibo& k, pl::TnDMConexao* con) {
  std::int64_t linhas = 0;
  const pl::Variant chave = Chave(k);
  for (const char* nome : kRemocaoRecibo) linhas += pl::ExecutarSQLDireto(nome, chave, con);
  return linhas;
}

std::vector<TnChaveRecibo> RecibosRetirados(int empresa, pl::TnDMConexao* con) {
  // The receipt's events and its IRRF carry its key; a key no RECIBOFERIAS
  // row holds any more belongs to a receipt moved or withdrawn.
  const char* const semRecibo =
      " AND NOT EXISTS (SELECT 1 FROM RECIBOFERIAS R WHERE R.CODIGOEMPRESA = X.CODIGOEMPRESA AND "
      "R.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR AND R.DATAINICIAL = X.DATAINICIAL AND R.DATAINICIALFERIAS = "
      "X.DATAINICIALFERIAS AND R.SEQRECIBOFERIAS = COALESCE(X.SEQRECIBOFERIAS, 1))";
  auto ds = pl::ExecutarSQL(
      std::string(
          "SELECT X.CODIGOFUNCCONTR, X.DATAINICIAL, X.DATAINICIALFERIAS, COALESCE(X.SEQRECIBOFERIAS, 1) "
          "FROM FERIASEVENTO X WHERE X.CODIGOEMPRESA = :E") +
          semRecibo +
          " UNION SELECT X.CODIGOFUNCCONTR, X.DATAINICIAL, X.DATAINICIALFERIAS, COALESCE(X.SEQRECIBOFERIAS, "
          "1) "
          "FROM IRRFFOLHA X WHERE X.CODIGOEMPRESA = :E2 AND X.ORIGEMIRRF = 5 AND X.DATAINICIAL IS NOT NULL "
          "AND "
          "X.DATAINICIALFERIAS IS NOT NULL" +
          semRecibo + " ORDER BY 1, 2, 3, 4",
      pl::Variant({empresa, empresa}), true, false, -1, {}, con);
  std::vector<TnChaveRecibo> r;
  for (ds->First(); !ds->Eof(); ds->Next())
    r.push_back({empresa, ds->Fields(0)->AsInteger(), pl::DateOf(ds->Fields(1)->AsDateTime()),
                 pl::DateOf(ds->Fields(2)->AsDateTime()), ds->Fields(3)->AsInteger()});
  return r;
}

std::vector<int> PeriodosComParteDoRecibo(const TnChaveRecibo& k, int exceto, pl::TnDMConexao* con) {
  auto ds = pl::ExecutarSQL(
      "SELECT DISTINCT X.CODIGOPERCALCULO FROM FERIASEVDCTO X WHERE X.CODIGOEMPRESA = :E AND "
      "X.CODIGOFUNCCONTR = :F "
      "AND X.DATAINICIAL = :I AND X.DATAINICIALFERIAS = :D AND X.SEQRECIBOFERIAS = :S AND X.CODIGOPERCALCULO "
      "IS NOT "
      "NULL AND X.CODIGOPERCALCULO <> :P ORDER BY 1",
      pl::Variant({k.Empresa, k.Contrato, Data(k.DataInicial), Data(k.DataInicialFerias), k.Seq, exceto}),
      true, false, -1, {}, con);
  std::vector<int> r;
  for (ds->First(); !ds->Eof(); ds->Next()) r.push_back(ds->Fields(0)->AsInteger());
  return r;
}

std::int64_t RemoverLinhasRescisao(const TnLinhasRescisao& r, pl::TnDMConexao* con) {
  const std::string daSelecao =
      " X.CODIGOEMPRESA = :EMPRESA" + pl::FilterInterval("X.CODIGOFUNCCONTR", r.Contratos) + " AND ";
  const pl::Variant chave({r.Empresa, r.Complementar});
  // Earlier versions recorded the termination's IRRF, debits, alimony and
  // health plan under the contract's code: such rows belong to no recorded
  // complement and go with the termination itself.
  const std::string doNumero =
      r.Complementar != 0
          ? std::string("X.COMPLEMENTAR = :COMPL")
          : std::string(
                "(X.COMPLEMENTAR = :COMPL OR (X.COMPLEMENTAR = X.CODIGOFUNCCONTR AND X.CODIGOPERCALCULO IS "
                "NULL AND NOT EXISTS (SELECT 1 FROM RESCISAO R WHERE R.CODIGOEMPRESA = X.CODIGOEMPRESA AND "
                "R.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR AND R.COMPLEMENTAR = X.COMPLEMENTAR)))");
  auto executar = [&](const std::string& sql, const pl::Variant& valores) {
    return pl::ExecutarSQLDireto(sql, valores, con);
  };
  std::int64_t linhas = 0;
  for (const char* tabela : {"CALCULOPENSAO", "CALCULOFUNCPLANOSAUDE", "CALCULOPROF"})
    linhas += executar(std::string("DELETE FROM ") + tabela + " X WHERE" + daSelecao + doNumero, chave);
  linhas += executar("DELETE FROM IRRFFOLHA X WHERE" + daSelecao + "X.ORIGEMIRRF = :ORIGEM AND " + doNumero,
                     pl::Variant({r.Empresa, r.OrigemIRRF, r.Complementar}));
  if (r.ComCredito)
    linhas += executar(
        "DELETE FROM CREDITOFOLHA WHERE CHAVEDEBITOFOLHA IN (SELECT X.CHAVEDEBITOFOLHA FROM DEBITOFOLHA X "
        "WHERE" +
            daSelecao + doNumero + ")",
        chave);
  linhas += executar("DELETE FROM DEBITOFOLHA X WHERE" + daSelecao + doNumero, chave);
  const char* eventos = r.Simulada ? "RESCISAOEVENTOSIMUL" : "RESCISAOEVENTO";
  linhas += executar(
      std::string("DELETE FROM ") + eventos + " X WHERE" + daSelecao + "X.COMPLEMENTAR = :COMPL", chave);
  if (r.Simulada) return linhas;
  // What its recording wrote beside its events: the apportionment and,
  // under new sequences, the differences and the memory lines.
  for (const char* tabela : {"RESCISAORATEIO", "CALCULOEVENTODIF", "MEMORIACALCULO"})
    linhas += executar(
        std::string("DELETE FROM ") + tabela + " X WHERE" + daSelecao + "X.COMPLEMENTAR = :COMPL", chave);
  if (!r.Encargos) return linhas;
  // The employer bases and charges the employer step wrote for it: its own,
  // of every competence, and those of the company's termination periods.
  for (const char* tabela : {"CALCULORESCISAOESOCIAL", "CALCULORESCISAOENCARGOS"})
    linhas += executar(
        std::string("DELETE FROM ") + tabela + " X WHERE" + daSelecao + "X.COMPLEMENTAR = :COMPL", chave);
  if (r.Complementar == 0)
    for (const char* tabela : {"CALCULOESOCIAL", "CALCULOENCARGOS"})
      linhas +=
          executar(std::string("DELETE FROM ") + tabela + " X WHERE" + daSelecao +
                       "EXISTS (SELECT 1 FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = X.CODIGOEMPRESA AND "
                       "P.CODIGOPERCALCULO = X.CODIGOPERCALCULO AND P.CODIGOTIPOCALC = 60)",
                   pl::Variant({r.Empresa}));
  return linhas;
}

std::vector<std::pair<int, int>> RescisoesRetiradas(int empresa, pl::TnDMConexao* con) {
  auto ds = pl::ExecutarSQL(
      "SELECT DISTINCT X.CODIGOFUNCCONTR, X.COMPLEMENTAR FROM RESCISAOEVENTO X WHERE X.CODIGOEMPRESA = :E "
      "AND NOT "
      "EXISTS (SELECT 1 FROM RESCISAO R WHERE R.CODIGOEMPRESA = X.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = "
      "X.CODIGOFUNCCONTR AND R.COMPLEMENTAR = X.COMPLEMENTAR) ORDER BY 1, 2",
      pl::Variant({empresa}), true, false, -1, {}, con);
  std::vector<std::pair<int, int>> r;
  for (ds->First(); !ds->Eof(); ds->Next())
    r.emplace_back(ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger());
  return r;
}

std::int64_t RemoverLinhasDoPeriodo(int empresa, int contrato, int periodo, pl::TnDMConexao* con) {
  const pl::Variant chave({empresa, contrato, periodo});
  std::int64_t linhas = 0;
  for (const char* nome : {"DebitoFolhaDel2", "FuncPerCalculoUpd1", "CalcUpValeParcela3", "FuncPerCalculoDel"})
    linhas += pl::ExecutarSQLDireto(nome, chave, con);
  for (const char* nome : kResultadosPeriodo) linhas += pl::ExecutarSQLDireto(nome, chave, con);
  for (const char* tabela : {"CALCULOESOCIAL", "CALCULOENCARGOS"})
    linhas += pl::ExecutarSQLDireto(std::string("DELETE FROM ") + tabela +
                                        " WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND CODIGOPERCALCULO = :P",
                                    chave, con);
  return linhas;
}

std::vector<TnDecimoTerceiroSubstituido> DecimosTerceirosSubstituidos(int empresa, pl::TnDMConexao* con) {
  auto ds = pl::ExecutarSQL(
      "SELECT F.CODIGOFUNCCONTR, P.CODIGOPERCALCULO, P.CODIGOTIPOCALC, P.COMPET, F.DATADEM FROM PERIODOCALCULO P "
      "JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = P.CODIGOEMPRESA AND F.DATADEM BETWEEN P.DATAINICIALFOLHA AND "
      "P.DATAFINALFOLHA AND F.DATADEM < P.DATAPGTO WHERE P.CODIGOEMPRESA = :E AND P.CODIGOTIPOCALC IN (21, 23) AND EXISTS (SELECT 1 FROM "
      "CALCULOEVENTO CE WHERE CE.CODIGOEMPRESA = P.CODIGOEMPRESA AND CE.CODIGOPERCALCULO = P.CODIGOPERCALCULO AND "
      "CE.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR) ORDER BY 1, 2",
      pl::Variant({empresa}), true, false, -1, {}, con);
  std::vector<TnDecimoTerceiroSubstituido> r;
  for (ds->First(); !ds->Eof(); ds->Next())
    r.push_back({ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger(), ds->Fields(2)->AsInteger(),
                 pl::DateOf(ds->Fields(3)->AsDateTime()), pl::DateOf(ds->Fields(4)->AsDateTime())});
  return r;
}
