// The event catalogue kept in step with the run: the two built-in events of
// the worker payroll-loan advance ensured before a calculation, and the
// company events that a run recorded without their EVENTOEMP row registered
// after it.
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/DBErros.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/ui/Progresso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// Codes from here up are not given to the built-in events. CadastrarEventoEmpresa also uses it as
// the border of the events it registers.
constexpr int kEventoInicialTotais = 5000;

// Only what differs between the two built-in events; the remaining columns are literals in the
// INSERT of InserirEventoEmbutido.
struct TEventoEmbutido {
  const char* Estrutura;
  const char* Descricao;
  int Proced;
  int TipoEvento;
  int NaturezaESocial;
  // The list does not own its numbers. They last because the constants below are at namespace
  // scope; an object of this type returned from a function would leave the list dangling.
  std::initializer_list<int> TiposCalc;
  const char* MensagemFalha;
};

// Pays in the advance calculation, type 8. ValidarDescontoAdiantamento pairs this structure with
// 01.02.06: an amount paid here stops the contract if the monthly payroll has no event of that
// one.
const TEventoEmbutido kProvisao{"01.02.05", "Provisão Empréstimo Crédito do Trabalhador- Adto", 12, 3, 9299, {8},
                                "Falha ao inserir evento Provisão Desconto Empréstimo Trabalhador. Erro: "};
// The discount side of the pair, for the monthly payroll (1) and the termination (60).
const TEventoEmbutido kDevolucao{"01.02.06", "Devol./Desc Empréstimo Crédito Trabalhador-Adto", 13, 1, 1629, {1, 60},
                                 "Falha ao inserir evento Desconto Empréstimo Crédito Trabalhador. Erro: "};

// Runs `corpo` in a transaction of its own: committed, or rolled back and
// raised again.
template <class F>
void EmTransacao(F&& corpo) {
  // No catch is needed: an exception from `corpo` skips Commit and unwinds through `t`.
  pl::TTransacao t;
  corpo();
  t.Commit();
}

// Searches by the exact structure, whatever the event's code, so an event registered by hand under
// it counts too.
bool TemEvento(const char* estrutura) {
  return pl::nDMSQLDataSet().PegarTemRegistro(
      "EVENTO", "CODIGOESTRUT", "CODIGOESTRUT IN (" + pl::ValorParaSQL(pl::Variant(estrutura), pl::kTipoCampoTexto) + ")");
}

// An existing structure is left as it is, even with another description; ExecutarDLLVirtual
// rewrites the description afterwards.
void InserirEstrutura(const TEventoEmbutido& e) {
  if (pl::nDMSQLDataSet().PegarTemRegistro(
          "ESTRUTURA", "CODIGOESTRUT",
          "CODIGOESTRUT IN (" + pl::ValorParaSQL(pl::Variant(e.Estrutura), pl::kTipoCampoTexto) + ")"))
    return;
  EmTransacao([&] {
    pl::ExecutarSQLDireto("INSERT INTO ESTRUTURA (CODIGOESTRUT, TIPOCONTA, DESCRESTRUT) VALUES (:E, 2, :D)",
                          pl::VarArrayOf({e.Estrutura, e.Descricao}));
  });
}

// The first free event code below the totals.
int CodigoEventoVago() {
  const auto codigo = pl::nDMSQLDataSet().PegarCodigoVago(
      "EVENTO", "CODIGOEVENTO", "CODIGOEVENTO < " + pl::ValorParaSQL(pl::Variant(kEventoInicialTotais)));
  // A result of 5000 or more means that no code is free in the range, and it is refused rather
  // than used among the totals.
  if (codigo >= kEventoInicialTotais)
    throw pl::Exception("Não há código de evento livre abaixo de " + std::to_string(kEventoInicialTotais) + ".");
  return static_cast<int>(codigo);
}

void InserirEventoEmbutido(const TEventoEmbutido& e) {
  // The event and its calculation types share one transaction: an event left without its types
  // would be found by TemEvento on the next run and never completed. `t` is declared outside the
  // try, so it is still open and uncommitted while the handlers build their message.
  pl::TTransacao t;
  try {
    const int codigo = CodigoEventoVago();
    // Values bind by position, in the order the names appear: code, date, description, structure,
    // procedure, type, nature. A column added to the list needs its value at the same place in
    // VALUES.
    pl::ExecutarSQLDireto(
        "INSERT INTO EVENTO (CODIGOEVENTO, DATAINICIAL, DESCREVENTO, CODIGOESTRUT, CODIGOEVENTOHOMOLOGNET,"
        " TIPOALTERACAOESOCIAL, ORDEMCALCULO, CODIGOPROCED, REFEREVENTO, TIPOEVENTO, VALORCALCULO, VALORMIN,"
        " VALORMAX, CAMPORESCISAO, CLASSIFRESCISAO, ORIGEMDADO, ORIGEMDADODIRF, CALCULOPROF, CODIGOEVENTOESOCIAL,"
        " INCIDESOCIALCP, INCIDESOCIALIRRF, INSSMENSAL, INSS13, INSSFERIAS, INSSMENSALEMP, INSS13EMP,"
        " INSSFERIASEMP, FGTSMENSAL, FGTS13, FGTSFERIAS, IRRFMENSAL, IRRF13, IRRFFERIAS, PISMENSAL, PIS13,"
        " BASESALFAMILIA, PISFERIAS, IRRFLUCRO, CODIGOUSUARIO, SALFIXO, SALCONTRIB, SALHORAEXTRA, SALADIC,"
        " SALCOMIS, FORMAINFORMEDIRF, LOCALINFORMEDIRF, SAL1TERCFERIAS, REMUNCAGED, REMUNERACAO, REMUNRESCISAO,"
        " REMUNSEGDESEMPPENANT, REMUNSEGDESEMPULT, INCIDESOCIALFGTS, INCIDESOCIALCONTRSIND, TETOREMUN,"
        " GERARESOCIAL, GRAVAREVENTO, EVENTOFORMARBASES, BASEPENSAO, NOTEVENTO, CODINCPISPASEP, DATAHORALCTO,"
        " DATACONFER, DESCRRENDISENTOOUT, PROCEDPERSONALIZADO, CODIGOEVENTOESOCIALDOMESTMEI)"
        " VALUES (:CODIGO, :DATAINICIAL, :DESCR, :ESTRUT, 30101, 0, 0, :PROCED, 2, :TIPO, 0, 0, 0, 52, 1, 2, 1, 1,"
        " :NATUREZA, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,"
        " 0, 0, 0, 0, '1', '1', '1', '0', '0', '0', '00', CURRENT_DATE, CURRENT_DATE, NULL, NULL, NULL)",
        pl::VarArrayOf({codigo, pl::Variant::FromDate(pl::EncodeDate(2024, 7, 1)), e.Descricao, e.Estrutura,
                        e.Proced, e.TipoEvento, e.NaturezaESocial}));
    // One row per type: kProvisao gets one, for 8, and kDevolucao two, for 1 and 60. Without the
    // row for 1, EstruturasEventosFolhaMensal would not see the discount.
    for (int tipo : e.TiposCalc)
      pl::ExecutarSQLDireto("INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (:C, :T)",
                            pl::VarArrayOf({codigo, tipo}));
    t.Commit();
  } catch (const pl::EDatabaseError& erro) {
    // The database's kind of failure kept (a key another run inserted first).
    throw pl::EDatabaseError(std::string(e.MensagemFalha) + erro.what(), erro.Tipo(), erro.Codigo(), erro.SQLState());
  } catch (const std::exception& erro) {
    // Other failures keep only their text, having no database kind or code to carry.
    throw pl::Exception(std::string(e.MensagemFalha) + erro.what());
  }
}

// The first history row, dated 01/04/2025, of every event of the structure
// that has none of that date.
void InserirHistoricoEvento(const char* estrutura) {
  // SEQUENCIA continues each event's own history: rows 1 and 2 give 3, and an event with no
  // history gets 1. The NOT EXISTS makes a second call add nothing.
  EmTransacao([&] {
    pl::ExecutarSQLDireto(
        "INSERT INTO EVENTOHISTORICO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOEVENTOESOCIAL, INCIDESOCIALCP,"
        " INCIDESOCIALIRRF, INCIDESOCIALFGTS, INCIDESOCIALCONTRSIND, CODIGOEVENTOESOCIALDOMESTMEI, DATAHORALCTO,"
        " CODIGOUSUARIO, TETOREMUN, CODINCPISPASEP, DATAINICIAL, SEQUENCIA, TIPOALTERACAOESOCIAL,"
        " EVENTOMOTIVOALTERACAO, ALTERACAOESOCIAL)"
        " SELECT E.CODIGOEVENTO, E.DESCREVENTO, E.TIPOEVENTO, E.CODIGOEVENTOESOCIAL, E.INCIDESOCIALCP,"
        " E.INCIDESOCIALIRRF, E.INCIDESOCIALFGTS, E.INCIDESOCIALCONTRSIND, E.CODIGOEVENTOESOCIALDOMESTMEI,"
        " E.DATAHORALCTO, E.CODIGOUSUARIO, E.TETOREMUN, E.CODINCPISPASEP, DATE '2025-04-01',"
        " COALESCE((SELECT MAX(H.SEQUENCIA) FROM EVENTOHISTORICO H WHERE H.CODIGOEVENTO = E.CODIGOEVENTO), 0) + 1,"
        " 3, '1', '1'"
        "  FROM EVENTO E"
        " WHERE E.CODIGOESTRUT = :ESTRUT"
        "   AND NOT EXISTS (SELECT 1 FROM EVENTOHISTORICO EH WHERE EH.CODIGOEVENTO = E.CODIGOEVENTO"
        "                      AND EH.DATAINICIAL = DATE '2025-04-01')",
        pl::Variant(estrutura));
  });
}

}  // namespace

// The gate of CadastrarEventoEmpresa. Vacation and termination types have their own query there; a
// type added here without one falls into the CALCULOEVENTO query, which needs a period code.
bool TmoxOCalculo::GetTipoCalculoCadastraEventoEmp() {
  switch (FContainer->FCodigoTipoCalc) {
    case tncfNormal: case tncfFolhaApurDifSalRascunhoCalc: case tncfFolhaDissidioColet: case tncfFolhaCompl:
    case tncfAdiantSal: case tncfParticLucroResult: case tncfAbonoSal: case tncfDecTerAdiant: case tncfDecTerSal:
    case tncfIntermitenteMensal: case tncfFerias: case tncfFeriasColet: case tncfRescisao: case tncfRescisaoCompl:
      return true;
    default:
      return false;
  }
}

// Each step has its own transaction, so an error in a later step does not undo those already
// committed.
void TmoxOCalculo::ExecutarDLLVirtual() {
  const bool temProvisao = TemEvento(kProvisao.Estrutura);
  const bool temDevolucao = TemEvento(kDevolucao.Estrutura);
  // With both events in place the call costs two searches and writes nothing: descriptions,
  // history and OPCAOSISTEMA stay untouched.
  if (temProvisao && temDevolucao) return;
  // Structures go in before the events that refer to them.
  InserirEstrutura(kProvisao);
  InserirEstrutura(kDevolucao);
  EmTransacao([&] {
    // Also corrects a structure that already existed under another description. Here :D comes
    // before :E in the text, so the values are in the opposite order to InserirEstrutura's.
    for (const TEventoEmbutido* e : {&kProvisao, &kDevolucao})
      pl::ExecutarSQLDireto("UPDATE ESTRUTURA SET DESCRESTRUT = :D WHERE CODIGOESTRUT = :E",
                            pl::VarArrayOf({e->Descricao, e->Estrutura}));
  });
  // Only the structure without an event gets one: a second event of the same
  // structure would be calculated twice.
  if (!temProvisao) InserirEventoEmbutido(kProvisao);
  // If only 01.02.05 had an event, only this insert runs, though the structure and history steps
  // cover both.
  if (!temDevolucao) InserirEventoEmbutido(kDevolucao);
  // Must follow the inserts: the history is selected from EVENTO and would find no row for a new
  // event before them.
  InserirHistoricoEvento(kProvisao.Estrutura);
  InserirHistoricoEvento(kDevolucao.Estrutura);
  // Reached only when at least one event was missing; it resets every row of OPCAOSISTEMA.
  EmTransacao([] {
    pl::ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET ORDEMEVENTO = 0, NOMEUSUARIOORDEMEVENTO = NULL WHERE 1=1");
  });
}

// Works from the results already recorded in the database, so it must run after they are saved. It
// finds the company and event pairs without an EVENTOEMP row and inserts them in one block.
void TmoxOCalculo::CadastrarEventoEmpresa() {
  if (!GetTipoCalculoCadastraEventoEmp()) return;
  TCalculoContainer& c = *FContainer;
  const int tipo = c.FCodigoTipoCalc;
  if (FProgresso) FProgresso->ConfigurarProgressoParcial(0, "Buscando Eventos Faltantes na Tabela EventoEmp.");
  // The interval values travel inside this text, not in `valores`. Each query must therefore name
  // its results table X.
  const std::string filtro =
      pl::FilterInterval("X.CODIGOEMPRESA", c.FEmpresas) + pl::FilterInterval("X.CODIGOFUNCCONTR", c.FFuncs);
  // Looks only for the row's presence: an event registered for the company with another STATUS is
  // not inserted again or reactivated.
  const std::string semEventoEmp =
      " AND NOT EXISTS (SELECT 1 FROM EVENTOEMP EE WHERE EE.CODIGOEMPRESA = X.CODIGOEMPRESA"
      " AND EE.CODIGOEVENTO = X.CODIGOEVENTO)";
  // 4999 passes, 5000 never does, and 5001 passes only with the structure named. The outer
  // brackets keep the OR from escaping the conditions added after it, and the query must join
  // EVENTO as EV.
  const std::string condicaoEvento =
      " (X.CODIGOEVENTO < :PEVINICIAL OR (X.CODIGOEVENTO > :PEVINICIAL AND EV.CODIGOESTRUT = '99.02.01.02.025'))";
  // One row per pair: an event recorded for 300 contracts of a company comes back once, so it is
  // inserted once.
  const std::string fim = " GROUP BY X.CODIGOEMPRESA, X.CODIGOEVENTO ORDER BY X.CODIGOEMPRESA, X.CODIGOEVENTO";
  std::string sql;
  pl::Variant valores;
  if (tipo == tncfFerias || tipo == tncfFeriasColet) {
    // Vacation results are chosen by the first day of the vacation, both ends of the run's dates
    // included. EVENTO is not joined, so only codes below 5000 are taken.
    sql = "SELECT X.CODIGOEMPRESA, X.CODIGOEVENTO FROM FERIASEVENTO X"
          " JOIN RECIBOFERIAS RF ON RF.CODIGOEMPRESA = X.CODIGOEMPRESA AND RF.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR"
          " AND RF.DATAINICIAL = X.DATAINICIAL AND RF.DATAINICIALFERIAS = X.DATAINICIALFERIAS"
          " WHERE X.CODIGOEVENTO < :PEVINICIAL" +
          filtro +
          " AND X.DATAINICIALFERIAS BETWEEN CAST(:PDATAINICIAL AS DATE) AND CAST(:PDATAFINAL AS DATE)" +
          semEventoEmp + fim;
    valores = pl::VarArrayOf({kEventoInicialTotais, pl::Variant::FromDate(pl::DateOf(c.FDataInicial)),
                              pl::Variant::FromDate(pl::DateOf(c.FDataFinal))});
  } else if (tipo == tncfRescisao || tipo == tncfRescisaoCompl) {
    // The date that places a termination in the run depends on TIPORESCISAO: the termination date
    // for 1, its payment date for 2, and for 3 and 5 the payment date of its type 7 period.
    // Joining on COMPLEMENTAR keeps each event with its own termination record.
    sql = "SELECT X.CODIGOEMPRESA, X.CODIGOEVENTO FROM RESCISAOEVENTO X"
          " JOIN EVENTO EV ON EV.CODIGOEVENTO = X.CODIGOEVENTO"
          " JOIN RESCISAO R ON R.CODIGOEMPRESA = X.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR"
          " AND R.COMPLEMENTAR = X.COMPLEMENTAR"
          " WHERE" +
          condicaoEvento + filtro +
          " AND ((R.TIPORESCISAO = 1 AND R.DATARESC BETWEEN :PDATAINICIAL AND :PDATAFINAL)"
          " OR (R.TIPORESCISAO = 2 AND R.DATAPGTORESC BETWEEN :PDATAINICIAL AND :PDATAFINAL)"
          " OR (R.TIPORESCISAO IN (3, 5) AND EXISTS (SELECT 1 FROM PERIODOCALCULO P"
          " WHERE P.CODIGOEMPRESA = R.CODIGOEMPRESA AND P.CODIGOTIPOCALC = 7"
          " AND P.CODIGOPERCALCULO = R.CODIGOPERCALCULO AND P.DATAPGTO BETWEEN :PDATAINICIAL AND :PDATAFINAL)))" +
          semEventoEmp + fim;
    // One value per distinct name, in order of first appearance, although the text repeats all
    // three names.
    valores = pl::VarArrayOf({kEventoInicialTotais, pl::Variant::FromDate(pl::DateOf(c.FDataInicial)),
                              pl::Variant::FromDate(pl::DateOf(c.FDataFinal))});
  } else {
    // Without a period code there is nothing to search by; only tncfIntermitenteMensal goes on,
    // with 0 as the period.
    if (c.FCodigoPerCalc == 0 && tipo != tncfIntermitenteMensal) return;
    // The period's distinct events first: the register checks then run once
    // per event, not once per calculated row (a plan over stale statistics
    // searched the company's events for each of the period's rows).
    sql = "SELECT X.CODIGOEMPRESA, X.CODIGOEVENTO FROM (SELECT DISTINCT X.CODIGOEMPRESA, X.CODIGOEVENTO"
          " FROM CALCULOEVENTO X WHERE X.CODIGOPERCALCULO = :PCODIGOPERCALCULO" +
          filtro +
          ") X"
          " JOIN EVENTO EV ON EV.CODIGOEVENTO = X.CODIGOEVENTO"
          " WHERE" +
          condicaoEvento + semEventoEmp + fim;
    // The period comes first because the inner select, with its parameter, precedes the event
    // condition in the text.
    valores = pl::VarArrayOf({c.FCodigoPerCalc, kEventoInicialTotais});
  }
  auto faltantes = ExecutarSQL(sql, "EventoEmpresa", valores, true, false);
  if (faltantes->IsEmpty()) return;

  if (FProgresso)
    FProgresso->ConfigurarProgressoParcial(faltantes->RecordCount(), "Inserindo Eventos Faltantes na Tabela EventoEmp.");
  const pl::TnDMConexao* con = pl::nDMConexao();
  // The insert is built for the connection's database type, or for FireBird when there is no
  // connection object.
  pl::TCommandInsert bloco("EventoEmp", "CodigoEmpresa, CodigoEvento, DataInicial, Status",
                           con != nullptr ? con->PegarTipoCon() : pl::TTipoCon::FireBird);
  try {
    // All the missing rows go in or none do.
    pl::TTransacao t;
    for (faltantes->First(); !faltantes->Eof(); faltantes->Next()) {
      // The registration starts at the run's competence, without its time. Status 1 is what
      // EstruturasEventosFolhaMensal requires of a company's event.
      bloco.AddValues({faltantes->Fields(0)->AsInteger(), faltantes->Fields(1)->AsInteger(),
                       pl::Variant::FromDate(pl::DateOf(c.FCompet)), 1});
      if (FProgresso) FProgresso->IncProgressoParcial();
    }
    // Writes the gathered rows, so it has to come before Commit.
    GravarBlocoCommandInsert(bloco);
    t.Commit();
  } catch (const std::exception& erro) {
    // Only the text of the failure survives here, unlike in InserirEventoEmbutido, which keeps the
    // database's kind and code.
    throw pl::Exception(std::string("Ocorreu um erro ao Inserir Eventos Faltantes na Tabela EventoEmp : ") +
                        erro.what());
  }
}
