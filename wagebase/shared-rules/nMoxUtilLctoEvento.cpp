#include "wagebase/shared-rules/nMoxUtilLctoEvento.h"

#include <cctype>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Conexao.h"
#include "platform/db/DiaUtil.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"

using pl::Variant;
using pl::ValorParaSQL;

namespace {

constexpr int kOrigemLctoAnterior = 3;

std::string I(int v) { return pl::InteiroParaSQL(v); }
std::string F(double v) { return ValorParaSQL(Variant(v)); }

std::string Maiusculas(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool Contem(const std::string& texto, const char* parte) { return Maiusculas(texto).find(parte) != std::string::npos; }

// A deletion or a decision needs a real condition: an empty one would take
// every row of the table.
void ConferirFiltro(const std::string& filtro, const char* metodo) {
  if (filtro.find_first_not_of(" \t\r\n") == std::string::npos)
    throw pl::Exception(std::string("TnMoxUtilLctoEvento.") + metodo +
                        ": o filtro não pode ser vazio. Nenhum registro foi alterado.");
}

int Usuario() {
  auto* con = pl::nDMConexao();
  return con ? con->CodigoUsuario() : 0;
}

std::string Data(pl::TDateTime d) { return d == 0 ? std::string("NULL") : pl::DataParaSQL(d); }

}  // namespace

TnMoxUtilLctoEvento::TnMoxUtilLctoEvento(int ACodigoEmpresa, pl::TDateTime ACompetIni, pl::TDateTime ACompetFim,
                                         const std::string& AIdeDmDev, bool AImportacaoESocial,
                                         pl::TDateTime ADataPgtoIns, int ACodigoTipoCalcIns)
    : FCodigoEmpresa(ACodigoEmpresa),
      FCodigoTipoCalcIns(ACodigoTipoCalcIns),
      FCompetIni(ACompetIni),
      FCompetFim(ACompetFim),
      FDataPgtoIns(ADataPgtoIns),
      FCompet(ACompetIni),
      FIdeDmDev(AIdeDmDev),
      FImportacaoESocial(AImportacaoESocial) {}

std::string TnMoxUtilLctoEvento::Limite() const { return pl::DataParaSQL(pl::DateOf(FCompetFim)); }

TnMoxUtilLctoEvento* TnMoxUtilLctoEvento::VerificaCriaPerCalculo() {
  pl::TnDMSQLDataSet sql;
  const pl::TDateTime compet = pl::DateOf(FCompet);
  Variant per = sql.PegarValorCampo("PERIODOCALCULO", "CODIGOPERCALCULO, CODIGOTIPOCALC, DATAPGTO",
                                    "CODIGOEMPRESA = " + I(FCodigoEmpresa) + " AND CODIGOTIPOCALC = " +
                                        I(FCodigoTipoCalcIns) + " AND COMPET = " + pl::DataParaSQL(compet));
  if (per.IsArray() && !per[0].IsClear()) {
    FCodigoPerCalculoIns = per[0].AsInteger();
    FCodigoTipoCalcIns = per[1].AsInteger();
    FDataPgtoIns = pl::VarToDateTimeDef(per[2], 0);
    return this;
  }
  FCodigoPerCalculoIns = static_cast<int>(
      sql.PegarProximoCodigo("PERIODOCALCULO", "CODIGOPERCALCULO", "CODIGOEMPRESA = " + I(FCodigoEmpresa), 0, 1));
  if (FCodigoTipoCalcIns == 1 && !FImportacaoESocial) {
    FDataPgtoIns = pl::Now();
    // Substituto: the suite's cached company payroll configuration is read
    // straight from its table.
    Variant cfg = sql.PegarValorCampo("CFGEMPRESAMOX", "CODIGOEMPRESA, PGTOFOLHAMENSALADTO",
                                      "CODIGOEMPRESA = " + I(FCodigoEmpresa));
    if (cfg.IsArray() && !cfg[0].IsClear()) {
      if (pl::VarToIntDef(cfg[1], 0) == 1)
        FDataPgtoIns = pl::DateOf(pl::EndOfTheMonth(compet));
      else
        FDataPgtoIns = pl::DateOf(pl::PegarDiaUtil(pl::IncMonth(compet, 1), true, 0, false, 5));
    }
  }
  const std::string pgto = Data(pl::DateOf(FDataPgtoIns));
  pl::ExecutarSQLDireto(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
      "DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET, SEQ, POSSUIPARCELAMENTO) VALUES (" +
      I(FCodigoEmpresa) + ", " + I(FCodigoPerCalculoIns) + ", " + I(FCodigoTipoCalcIns) + ", " +
      pl::DataParaSQL(compet) + ", " + pl::DataParaSQL(compet) + ", " +
      pl::DataParaSQL(pl::DateOf(pl::EndOfTheMonth(compet))) + ", " + pgto + ", " + pgto + ", 0, '0')");
  return this;
}

void TnMoxUtilLctoEvento::InserirFuncPerCalculo(int ACodigoFuncContr, int ACodigoPerCalculo) {
  pl::TnDMSQLDataSet sql;
  const std::string chave = "CODIGOEMPRESA = " + I(FCodigoEmpresa) + " AND CODIGOPERCALCULO = " +
                            I(ACodigoPerCalculo) + " AND CODIGOFUNCCONTR = " + I(ACodigoFuncContr);
  if (sql.PegarTemRegistro("FUNCPERCALCULO", "CODIGOEMPRESA", chave)) return;

  auto hist = [&](const char* tabela, const char* campo, const std::string& contrib = {}) {
    return ValorParaSQL(PegarDataUltimoHistorico(ACodigoFuncContr, tabela, contrib, campo));
  };
  const std::string sind = PegarCodigoSidicatoFunc(ACodigoFuncContr);
  std::string contribs;
  for (int n = 1; n <= 6; ++n) contribs += ", " + hist("SINDCONTRIB", "DATAINICIAL", std::to_string(n));
  const Variant percImp = sql.PegarValorCampo("IMPOSTOCALCULO", "CODIGOPERCALCULO", chave);

  pl::ExecutarSQLDireto(
      "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, DATACARGO, DATAESCALA, "
      "DATALOCAL, DATASALARIO, SEQFUNCSALARIO, DATAPGTOFOLHA, SEQCALCULO, EMITEENVEL, CODIGOEMPRESAIMP, "
      "CODIGOPERCALCIMP, CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO, DATAFUNCSINDICATO, DATASINDCONVENCAO, "
      "DATASINDCONTRIB1, DATASINDCONTRIB2, DATASINDCONTRIB3, DATASINDCONTRIB4, DATASINDCONTRIB5, "
      "DATASINDCONTRIB6, CODIGOSIND, GERARESOCIAL) VALUES (" +
          I(FCodigoEmpresa) + ", " + I(ACodigoPerCalculo) + ", " + I(ACodigoFuncContr) + ", " +
          hist("FUNCCARGO", "DATAINICIAL") + ", " + hist("FUNCESCALA", "DATAINICIAL") + ", " +
          hist("FUNCLOCAL", "DATATRANSF") + ", " + hist("FUNCSALARIO FS", "DATAINICIAL") + ", " +
          hist("FUNCSALARIO FS", "SEQ") + ", " + Data(pl::DateOf(FDataPgtoIns)) + ", 0, '1', " +
          I(FCodigoEmpresa) + ", " + ValorParaSQL(percImp) + ", " + I(Usuario()) + ", " +
          ValorParaSQL(Variant::FromDate(pl::Now())) + ", " + I(kOrigemLctoAnterior) + ", " +
          hist("FUNCSINDICATO", "DATAINICIAL") + ", " + hist("SINDCONVENCAO", "DATAINICIAL") + contribs + ", " +
          (sind.empty() ? std::string("NULL") : I(std::stoi(sind))) + ", 1)");
  pl::ExecutarSQLDireto(
      "INSERT INTO ESOCIALIDEDMDEVS1210 (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, IDEDMDEVMENSAL) "
      "VALUES (" +
      I(FCodigoEmpresa) + ", " + I(ACodigoFuncContr) + ", " + I(ACodigoPerCalculo) + ", " +
      ValorParaSQL(Variant(FIdeDmDev)) + ")");
}

Variant TnMoxUtilLctoEvento::PegarDataUltimoHistorico(int ACodigoFuncContr, const std::string& ATabela,
                                                      const std::string& ACodContribSind,
                                                      const std::string& ACampo) {
  // Table and column come from the code; they are still checked, since they
  // are pasted into the statement.
  const auto espaco = ATabela.find(' ');
  const std::string nome = ATabela.substr(0, espaco);
  const std::string alias = espaco == std::string::npos ? nome : ATabela.substr(ATabela.find_first_not_of(' ', espaco));
  pl::ValidarIdentificadorSQL(nome);
  pl::ValidarIdentificadorSQL(alias);
  pl::ValidarIdentificadorSQL(ACampo);
  const std::string lim = Limite();
  std::string cond;
  if (Contem(nome, "FUNC")) {
    const std::string colData = Contem(ACampo, "SEQ") ? "DATAINICIAL" : ACampo;
    const std::string q = alias + ".";
    cond = q + "CODIGOEMPRESA = " + I(FCodigoEmpresa) + " AND " + q + "CODIGOFUNCCONTR = " + I(ACodigoFuncContr) +
           " AND " + q + colData + " <= " + lim;
    if (Contem(nome, "FUNCSALARIO"))
      cond += " AND " + q +
              "SEQ = (SELECT MAX(FI.SEQ) FROM FUNCSALARIO FI WHERE FI.CODIGOEMPRESA = " + q +
              "CODIGOEMPRESA AND FI.CODIGOFUNCCONTR = " + q + "CODIGOFUNCCONTR AND FI." + colData + " <= " + lim +
              ")";
  } else if (Contem(nome, "CONTRIB") || Contem(nome, "CONV")) {
    const std::string sind = PegarCodigoSidicatoFunc(ACodigoFuncContr);
    if (sind.empty()) return Variant::Null();  // no union: nothing to compare with
    cond = "CODIGOSIND = " + I(std::stoi(sind));
    if (Contem(nome, "CONTRIB")) cond += " AND CONTRIBSIND = " + ValorParaSQL(Variant(ACodContribSind), pl::kTipoCampoInteiro);
    cond += " AND " + ACampo + " <= " + lim;
  } else {
    throw pl::Exception("TnMoxUtilLctoEvento.PegarDataUltimoHistorico: tabela de histórico não prevista: " + nome);
  }
  return pl::TnDMSQLDataSet().PegarValorCampo(ATabela, "MAX(" + ACampo + ")", cond);
}

std::string TnMoxUtilLctoEvento::PegarCodigoSidicatoFunc(int ACodigoFuncContr) {
  const std::string lim = Limite();
  const std::string dono = "CODIGOEMPRESA = " + I(FCodigoEmpresa) + " AND CODIGOFUNCCONTR = " + I(ACodigoFuncContr);
  return pl::VarToStr(pl::TnDMSQLDataSet().PegarValorCampo(
      "FUNCSINDICATO", "CODIGOSIND",
      dono + " AND DATAINICIAL = (SELECT MAX(DATAINICIAL) FROM FUNCSINDICATO WHERE " + dono +
          " AND DATAINICIAL <= " + lim + ")"));
}

void TnMoxUtilLctoEvento::AtualizaInsereCalculoEvento(const std::string& AFiltro, int ACodigoPerCalculo,
                                                      int ACodigoFuncContr, int ACodigoEvento, double ABaseEvento,
                                                      double AReferEvento, double AValorEvento) {
  ConferirFiltro(AFiltro, "AtualizaInsereCalculoEvento");
  const std::string agora = ValorParaSQL(Variant::FromDate(pl::Now()));
  if (pl::TnDMSQLDataSet().PegarValorCampo("CALCULOEVENTO", "CODIGOEMPRESA", AFiltro).IsClear()) {
    pl::ExecutarSQLDireto(
        "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, BASEEVENTO, "
        "REFEREVENTO, VALOREVENTO, CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO) VALUES (" +
        I(FCodigoEmpresa) + ", " + I(ACodigoPerCalculo) + ", " + I(ACodigoFuncContr) + ", " + I(ACodigoEvento) +
        ", " + F(ABaseEvento) + ", " + F(AReferEvento) + ", " + F(AValorEvento) + ", " + I(Usuario()) + ", " +
        agora + ", 3)");
    return;
  }
  pl::ExecutarSQLDireto("UPDATE CALCULOEVENTO SET BASEEVENTO = " + F(ABaseEvento) + ", REFEREVENTO = " +
                        F(AReferEvento) + ", VALOREVENTO = " + F(AValorEvento) + ", CODIGOUSUARIO = " +
                        I(Usuario()) + ", DATAHORALCTO = " + agora +
                        ", ORIGEMDADO = 3 WHERE CODIGOEMPRESA = " + I(FCodigoEmpresa) + " AND CODIGOPERCALCULO = " +
                        I(ACodigoPerCalculo) + " AND CODIGOFUNCCONTR = " + I(ACodigoFuncContr) +
                        " AND CODIGOEVENTO = " + I(ACodigoEvento));
}

void TnMoxUtilLctoEvento::AtualizaInsereAulaProf(double ABaseEvento, double AReferEvento, double AValorEvento,
                                                 int ACodigoProfTipoAula, int ACodigoPerCalculo,
                                                 int ACodigoFuncContr, int ACodigoEvento,
                                                 const Variant& ACodigoProfTipoAulaOld) {
  const std::string chave = "CODIGOEMPRESA = " + I(FCodigoEmpresa) + " AND CODIGOPERCALCULO = " +
                            I(ACodigoPerCalculo) + " AND CODIGOFUNCCONTR = " + I(ACodigoFuncContr) +
                            " AND CODIGOEVENTO = " + I(ACodigoEvento);
  std::int64_t n = 0;
  if (!ACodigoProfTipoAulaOld.IsClear())
    n = pl::ExecutarSQLDireto("UPDATE CALCULOPROF SET BASEEVENTO = " + F(ABaseEvento) + ", REFEREVENTO = " +
                              F(AReferEvento) + ", VALOREVENTO = " + F(AValorEvento) + ", CODIGOPROFTIPOAULA = " +
                              I(ACodigoProfTipoAula) + ", ORIGEMDADO = 3 WHERE " + chave +
                              " AND CODIGOPROFTIPOAULA = " +
                              ValorParaSQL(ACodigoProfTipoAulaOld, pl::kTipoCampoInteiro));
  if (n > 0) return;
  const auto seq = pl::TnDMSQLDataSet().PegarProximoCodigo(
      "CALCULOPROF", "SEQ",
      "CODIGOEMPRESA = " + I(FCodigoEmpresa) + " AND CODIGOFUNCCONTR = " + I(ACodigoFuncContr), 0, 1);
  pl::ExecutarSQLDireto(
      "INSERT INTO CALCULOPROF (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, SEQ, BASEEVENTO, "
      "REFEREVENTO, VALOREVENTO, CODIGOPROFTIPOAULA, ORIGEMDADO) VALUES (" +
      I(FCodigoEmpresa) + ", " + I(ACodigoPerCalculo) + ", " + I(ACodigoFuncContr) + ", " + I(ACodigoEvento) +
      ", " + std::to_string(seq) + ", " + F(ABaseEvento) + ", " + F(AReferEvento) + ", " + F(AValorEvento) + ", " +
      I(ACodigoProfTipoAula) + ", 3)");
}

void TnMoxUtilLctoEvento::AtualizaInsereEventoVariavel(double AReferEvento, double AValorEvento,
                                                       const Variant& ACodigoProfTipoAula, int ACodigoPerCalculo,
                                                       int ACodigoFuncContr, int ACodigoEvento,
                                                       const Variant& ACodigoProfTipoAulaOld) {
  const int antiga = pl::VarToIntDef(ACodigoProfTipoAulaOld, 0);
  const std::string classe =
      antiga < 1 ? " AND CODIGOPROFTIPOAULA IS NULL " : " AND CODIGOPROFTIPOAULA = " + I(antiga);
  const int nova = pl::VarToIntDef(ACodigoProfTipoAula, 0);
  const std::string novaSql = nova < 1 ? std::string("NULL") : I(nova);
  const auto n = pl::ExecutarSQLDireto(
      "UPDATE EVENTOVARIAVEL SET REFEREVENTO = " + F(AReferEvento) + ", VALOREVENTO = " + F(AValorEvento) +
      ", CODIGOPROFTIPOAULA = " + novaSql + ", ORIGEMDADO = 3 WHERE CODIGOEMPRESA = " + I(FCodigoEmpresa) +
      " AND CODIGOPERCALCULO = " + I(ACodigoPerCalculo) + " AND CODIGOFUNCCONTR = " + I(ACodigoFuncContr) +
      " AND CODIGOEVENTO = " + I(ACodigoEvento) + classe);
  if (n > 0) return;
  const auto seq = pl::TnDMSQLDataSet().PegarProximoCodigo(
      "EVENTOVARIAVEL", "SEQ",
      "CODIGOEMPRESA = " + I(FCodigoEmpresa) + " AND CODIGOPERCALCULO = " + I(ACodigoPerCalculo), 0, 1);
  pl::ExecutarSQLDireto(
      "INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOPERCALCULO, SEQ, CODIGOFUNCCONTR, CODIGOEVENTO, "
      "REFEREVENTO, VALOREVENTO, CODIGOPROFTIPOAULA, BUSCARULTVALORCALC, ORIGEMDADO) VALUES (" +
      I(FCodigoEmpresa) + ", " + I(ACodigoPerCalculo) + ", " + std::to_string(seq) + ", " + I(ACodigoFuncContr) +
      ", " + I(ACodigoEvento) + ", " + F(AReferEvento) + ", " + F(AValorEvento) + ", " + novaSql + ", '0', 3)");
}

void TnMoxUtilLctoEvento::DelteCalculoEvento(const std::string& AFiltro) {
  ConferirFiltro(AFiltro, "DelteCalculoEvento");
  pl::ExecutarSQLDireto("DELETE FROM CALCULOEVENTO WHERE " + AFiltro);
}

void TnMoxUtilLctoEvento::DeleteCalculoProf(const std::string& AFiltro) {
  ConferirFiltro(AFiltro, "DeleteCalculoProf");
  pl::ExecutarSQLDireto("DELETE FROM CALCULOPROF WHERE " + AFiltro);
}

void TnMoxUtilLctoEvento::DeleteEventoVariavel(const std::string& AFiltro) {
  ConferirFiltro(AFiltro, "DeleteEventoVariavel");
  pl::ExecutarSQLDireto("DELETE FROM EVENTOVARIAVEL WHERE " + AFiltro);
}
