/*
 * Runs two report screens against a live database and compares the tables they produce, cell by
 * cell, as text. The fixture opens the database for the connection kind under test and loads the
 * plug-in, helpers insert the rows a case needs, and a run is requested by screen name with its
 * panel values. The screen hands its tables to the sink, which copies them into maps of strings,
 * and Coluna joins one column into a text such as 1;13;2. The sink keeps the latest report alone,
 * so the columns of one run have to be checked before the next run starts.
 */
#pragma once
// The eSocial transactions report and the maternity-pay report run as the
// host runs them, unchanged on Firebird and on PostgreSQL: the report
// tables handed to the report sink are compared row by row with what the
// fixture makes of them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Saidas.h"

namespace teste {

// The parameter is the connection kind, and no test body branches on it. Both databases therefore
// have to give the same strings, the same date format and the same row order; a sort left to the
// server's default would show up as a failure of one kind.
class RelatorioseSocialTelas : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  using TLinha = std::map<std::string, std::string>;
  // Takes the place of the host's report output. It copies the data instead of keeping the
  // pointers, so the tables can still be read after the screen that owned the data sets has
  // finished.
  struct TSink : pl::IReportSink {
    // The second argument, left unnamed, is not recorded, so nothing here checks it. A report
    // handed over later replaces the earlier one whole.
    void Relatorio(std::string_view nome, const std::vector<std::pair<std::string, std::string>>&,
                   const std::vector<std::pair<std::string, const pl::TnClientDataSet*>>& dataSets) override {
      Nome = std::string(nome);
      // Without this a table that a second run does not hand over would still show the rows of the
      // first. The check for "<sem tabela>" after a run with pTotalizarEvento 0 depends on it.
      Tabelas.clear();
      for (const auto& [n, ds] : dataSets) {
        // The entry is made before the first row is read, so a data set without rows still leaves
        // an empty table. That is how an empty table (Coluna gives "") stays distinct from one
        // never handed over ("<sem tabela>").
        auto& linhas = Tabelas[n];
        // First and Next move the cursor, which a const data set does not allow. The cast changes
        // the position only, no value, but the loop leaves the cursor at the end of the data set.
        auto* d = const_cast<pl::TnClientDataSet*>(ds);
        for (d->First(); !d->Eof(); d->Next()) {
          TLinha l;
          // Fields are keyed by name, so the order of the columns is lost while that of the rows
          // is kept in the vector. AsString turns numbers and dates into text, and that is the
          // form the cases compare, as in 15/07/2025.
          for (int i = 0; i < d->FieldCount(); ++i) l[d->Fields(i)->FieldName()] = d->Fields(i)->AsString();
          linhas.push_back(std::move(l));
        }
      }
    }
    std::string Nome;
    // A map sorts the tables by name, so the order in which the screen handed them over cannot be
    // checked from here.
    std::map<std::string, std::vector<TLinha>> Tabelas;
  };

  // The database comes first, because without it the test is skipped before the plug-in is loaded
  // or the sink registered. TearDown runs after a skip as well, so it has to cope with members
  // that were never set.
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // No database for this connection kind is a reason to skip, not to fail. GTEST_SKIP returns
    // from SetUp at once and the test body does not run.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // The external variables and the configuration are reached through global functions and so
    // outlive a test. They are cleared here so that values left by an earlier test cannot act as
    // panel values or settings of this one.
    pl::LimparExternalVars();
    pl::nConfig().LimparValores();
    // The registry receives the address of a member, so the registration must not outlast the
    // fixture object; TearDown withdraws it.
    pl::SetReportSink(&sink_);
  }
  // Undoes SetUp in a fixed order: the sink and the variables, which were touched whatever
  // happened, then the plug-in, the connection and last the database object.
  void TearDown() override {
    pl::SetReportSink(nullptr);
    pl::LimparExternalVars();
    // The skipped case: no plug-in was loaded and no connection opened, so there is nothing more
    // to undo.
    if (!banco_) return;
    // The plug-in goes while the connection still stands, so anything it releases on unloading can
    // still reach the database. The handle is tested because SetUp may have stopped before loading
    // it.
    if (modulo_) pl::DescarregarPlugin(modulo_);
    pl::FecharConexao();
    // Released after the connection is closed, since the connection is made to the database this
    // object stands for.
    banco_.reset();
  }

  // Values are given in the order in which the placeholders appear in the statement: one plain
  // value for one placeholder, VarArrayOf for several. Without a second argument the statement
  // must have no placeholder.
  static void Exec(const std::string& sql, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(sql, v); }
  // Runs a screen without any interface and returns its outcome. A refusal comes back in Codigo,
  // Alias and Mensagem, which is why the callers look at Codigo before they read the sink: after a
  // refused run it may still hold the previous report.
  static pl::TnResultadoExecucao Rodar(const std::string& tela,
                                      std::vector<std::pair<std::string, std::string>> valores) {
    pl::TnPedidoExecucao p;
    p.Tela = tela;
    // These requests carry panel values and no selection of records, so the check of the selection
    // is switched off.
    p.ConferirSelecao = false;
    p.Valores = std::move(valores);
    return pl::ExecutarTela(p);
  }
  // The values of one column of a report table, in its printed order.
  std::string Coluna(const std::string& tabela, const std::string& coluna) const {
    // The lookup uses find, not the index operator, which would create the missing table and hide
    // that it was never handed over.
    auto it = sink_.Tabelas.find(tabela);
    if (it == sink_.Tabelas.end()) return "<sem tabela>";
    std::string r;
    bool primeira = true;
    for (const TLinha& l : it->second) {
      auto c = l.find(coluna);
      // Every row gives one item, even with an empty value, so positions line up between columns:
      // "Ana Lima;;" is three rows of which the last two are empty. A row without the column gives
      // "<sem coluna>", so a misspelt name cannot pass for an empty value.
      r += (primeira ? "" : ";") + (c == l.end() ? std::string("<sem coluna>") : c->second);
      primeira = false;
    }
    // An empty table and a single row with an empty value both give "". Where that difference
    // matters, compare a column that cannot be empty, such as the transaction code.
    return r;
  }
  const std::vector<TLinha>& Linhas(const std::string& tabela) { return sink_.Tabelas[tabela]; }

  // --- transactions ------------------------------------------------------------------

  // A transaction of the bookkeeping; envio "" leaves DATAENVIO empty.
  static void Transacao(int empresa, long long codigo, const std::string& evento, int operacao, int status,
                        const std::string& envio, const std::string& lcto, long long lote = 0,
                        long long retif = 0, int escrituracao = 1) {
    // Dates and the optional codes are written into the statement, the rest goes through
    // placeholders. A lote or retif of 0 becomes NULL, so 0 cannot be used as a real code. Receipt
    // and protocol are made from the code, which lets a case recognise batch 100 by its protocol
    // P100.
    Exec("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, OPERACAO, EVENTO, STATUS, "
         "DATAENVIO, DATAHORALCTO, CODIGOESOCIALTRANSACAOLOTE, CODIGOESOCIALTRANSACAORETIF, RECIBO, PROTOCOLO, "
         "TIPOENVIO) VALUES (:E, :C, :ESC, :O, :EV, :S, " +
             (envio.empty() ? std::string("NULL") : "TIMESTAMP '" + envio + "'") + ", TIMESTAMP '" + lcto + "', " +
             (lote ? std::to_string(lote) : "NULL") + ", " + (retif ? std::to_string(retif) : "NULL") +
             ", :R, :P, 1)",
         pl::VarArrayOf({empresa, codigo, escrituracao, operacao, evento, status, "R" + std::to_string(codigo),
                         "P" + std::to_string(codigo)}));
  }
  static void Ocorrencia(int empresa, long long transacao, int seq, int codigo) {
    // SEQ tells apart the occurrences of one transaction, so a caller adding several must pass a
    // different number for each. The description is made from the code.
    Exec("INSERT INTO ESOCIALTRANSACAORETORNO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, SEQ, TIPO, CODIGO, DESCRICAO, "
         "LOCALIZACAO) VALUES (:E, :T, :S, 1, :C, :D, '/eSocial/evt')",
         pl::VarArrayOf({empresa, transacao, seq, codigo, "Ocorrência " + std::to_string(codigo)}));
  }

  // Company 1 and 2; window July 2025. The comment of each row says where
  // its date places it.
  void TransacoesFixture() {
    // The companies come first, as the transactions below belong to them. Company 2 exists to show
    // that a report asked for company 1 leaves its rows out.
    for (int e : {1, 2})
      Exec("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (" + std::to_string(e) + ", 'Empresa " +
           std::to_string(e) + "')");
    // The CPF is what ties an S-1200 or S-1210 to this person, since those rows carry no contract.
    // The same eleven digits are repeated in the S-1200 of transaction 1.
    Exec("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (1, 'Ana Lima', '11111111111')");
    // Contract 10 leads the S-2200 and S-2205 rows to the person and to the registration M10. They
    // store the contract and no CPF, so this is the other way to a name.
    Exec("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
         "MATRICULAESOCIAL) VALUES (1, 10, 1, 1, DATE '2025-01-02', 'M10')");
    // A batch is itself a row of the same table, with its own event name, and the events sent in
    // it point back to its code. The report lists it in cdsLoteEvento and must not count it among
    // the events.
    Transacao(1, 100, "ENVIOLOTEEVENTOS", 6, 8, "2025-07-10 10:00:00", "2025-07-10 09:00:00");
    // The batch of company 2, sent inside the window too, so that the company alone decides
    // whether it is listed.
    Transacao(2, 200, "ENVIOLOTEEVENTOS", 6, 8, "2025-07-11 10:00:00", "2025-07-11 09:00:00");
    // The reference row: sent and posted within July, in batch 100, with a person, a competence
    // and three occurrences. The rectifications below lead back to it.
    Transacao(1, 1, "S-1200", 1, 8, "2025-07-10 10:00:00", "2025-07-09 08:00:00", 100);
    Exec("INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC) VALUES "
         "(1, 1, DATE '2025-06-01', '11111111111')");
    // Gives codes 101, 102 and 103. Three rows for one transaction would triple it in the list and
    // in the totals if the report joined them in without care.
    for (int s : {1, 2, 3}) Ocorrencia(1, 1, s, 100 + s);
    // sent after its posting: by the sending date
    Transacao(1, 2, "S-1210", 1, 3, "2025-07-05 10:00:00", "2025-06-20 08:00:00", 100);
    // No person has this CPF. The row must stay in the report with an empty name, which an inner
    // join to the persons would drop.
    Exec("INSERT INTO ESOCIALDADOSS1210 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC) VALUES "
         "(1, 2, DATE '2025-06-01', '99999999999')");
    // sent before its posting: by the posting date
    Transacao(1, 3, "S-2200", 1, 8, "2025-06-20 10:00:00", "2025-07-02 08:00:00");
    // The sending date printed for this row is 20/06/2025, outside the window, although the row is
    // listed for its posting on 02/07/2025.
    Exec("INSERT INTO ESOCIALDADOSS2200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES (1, 3, 10)");
    // The later of the two dates decides. Sent on 20/07 and posted on 02/08, this row counts as
    // August and stays out, while transaction 2, posted in June and sent on 05/07, counts as July.
    Transacao(1, 4, "S-1000", 1, 8, "2025-07-20 10:30:00", "2025-08-02 08:00:00");  // posted after the window
    // The same rule from the other side: the posting lies in July but the sending on 01/08 is
    // later, so the row is out.
    Transacao(1, 5, "S-1005", 1, 8, "2025-08-01 10:00:00", "2025-07-15 08:00:00");  // sent after the window
    Ocorrencia(1, 5, 1, 150);  // of a transaction outside the window: never listed
    // Its posting date alone would place it in July, so a report that fell back on the posting
    // date when DATAENVIO is empty would list it by mistake.
    Transacao(1, 6, "S-1010", 1, 0, "", "2025-07-15 08:00:00");                     // never sent
    // An event of the table group (S-1000) well inside the window; it is the single row of
    // cdsEventosTabela.
    Transacao(1, 7, "S-1000", 1, 8, "2025-07-15 10:00:00", "2025-07-15 08:00:00");
    // Operation 4 with a rectified code: this one corrects transaction 1 directly. It has no row
    // in ESOCIALDADOSS1200.
    Transacao(1, 8, "S-1200", 4, 8, "2025-07-16 10:00:00", "2025-07-16 08:00:00", 0, 1);
    // Corrects transaction 8, which corrects 1, so the chain is 9, 8, 1. The report has to follow
    // it to the end and print 1 for this row, not 8.
    Transacao(1, 9, "S-1200", 4, 8, "2025-07-17 10:00:00", "2025-07-17 08:00:00", 0, 8);
    // Neither a worker nor a contract belongs to this event, only a competence, so it lands in
    // cdsEventosPerCompet and not among the rows by person.
    Transacao(1, 10, "S-1299", 1, 8, "2025-07-18 10:00:00", "2025-07-18 08:00:00");
    Exec("INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET) VALUES "
         "(1, 10, DATE '2025-06-01')");
    // A second event by contract, so cdsEventosNaoPeriodicos has two rows and their order can be
    // checked.
    Transacao(1, 11, "S-2205", 1, 8, "2025-07-19 10:00:00", "2025-07-19 08:00:00");
    Exec("INSERT INTO ESOCIALDADOSS2205 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES (1, 11, 10)");
    // Dates, company and status would all let it in; the bookkeeping 2 in the last argument is the
    // one thing that keeps it out.
    Transacao(1, 12, "S-1200", 1, 8, "2025-07-19 10:00:00", "2025-07-19 08:00:00", 0, 0, 2);  // other bookkeeping
    // the last day of the window, late in the day
    Transacao(1, 13, "S-1200", 1, 8, "2025-07-31 18:00:00", "2025-07-31 08:00:00");
    // Listed only when company 2 is asked for, in its own batch 200. Together with the two batches
    // and transactions 1 to 13 it makes 16 rows in the table.
    Transacao(2, 20, "S-1200", 1, 8, "2025-07-12 10:00:00", "2025-07-12 08:00:00", 200);
  }
  pl::TnResultadoExecucao RelatorioTransacoes(std::vector<std::pair<std::string, std::string>> extra = {}) {
    // The panel takes dates as day/month/year, unlike the statements above, which use
    // year-month-day.
    std::vector<std::pair<std::string, std::string>> v = {
        {"pCodigoEmpresa", "1"}, {"pDataInicial", "01/07/2025"}, {"pDataFinal", "31/07/2025"}};
    // Extras go behind the defaults, so a name may occur twice. The case with pCodigoEmpresa
    // "1..2" depends on the later value winning over the "1" set above; put in front, the extras
    // would lose to the defaults.
    for (auto& e : extra) v.push_back(e);
    return Rodar("TnMoxDPRelatorioeSocialTransacao", v);
  }

  // --- maternity pay --------------------------------------------------------------------

  // Company 1, head office 1 with holiday table 1, branch 2; contract 1 on
  // maternity leave since March 2024 without an end; event 500 maternity
  // pay (02.04), 501 salary.
  void MaternidadeFixture() {
    // The leave kinds differ in TIPOSIT: '06' has to match the 6 that RelatorioMaternidade asks
    // for in spite of the leading zero, and '3' must not match. The two establishments have
    // separate holiday tables so that a due date shows which of them was used. Only the structure
    // 02.04.01 of event 500 marks maternity pay; 501 is ordinary salary.
    for (const char* sql : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL, CODIGOTABFERIADO) VALUES "
             "(1, 1, 'Matriz', '11222333000181', 1)",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL, CODIGOTABFERIADO) VALUES "
             "(1, 2, 'Filial', '11222333000262', 2)",
             "INSERT INTO TABELAFERIADO (CODIGOTABFERIADO, DESCRTABFERIADO) VALUES (1, 'Matriz')",
             "INSERT INTO TABELAFERIADO (CODIGOTABFERIADO, DESCRTABFERIADO) VALUES (2, 'Filial')",
             "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR) VALUES (1, 'Empregado')",
             "INSERT INTO TIPOCALCULO (CODIGOTIPOCALC, DESCRTIPOCALC) VALUES (1, 'Mensal')",
             "INSERT INTO TIPOCALCULO (CODIGOTIPOCALC, DESCRTIPOCALC) VALUES (21, '13º Salário Integral')",
             "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT) VALUES (60, 'Licença Maternidade', '06')",
             "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT) VALUES (61, 'Doença', '3')",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT) VALUES (500, 'Salário Maternidade', "
             "'02.04.01')",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT) VALUES (501, 'Salário', '01.01.01')",
         })
      Exec(sql);
  }
  // Creates person, contract and one leave, all under the number given, so a number may be used
  // once per test. An empty termino leaves the leave without an end; situacao 61 gives a leave the
  // report must pass over.
  static void Contrato(int contrato, const std::string& nome, const std::string& inicio, const std::string& termino,
                       int situacao = 60) {
    // Ten zeros and the number make the eleven digits of a CPF only while the number has one
    // digit.
    Exec("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (:P, :N, :C)",
         pl::VarArrayOf({contrato, nome, "0000000000" + std::to_string(contrato)}));
    Exec("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
         "VALUES (1, :C, :P, 1, DATE '2020-01-02')",
         pl::VarArrayOf({contrato, contrato}));
    // The admission lies in 2020, before every leave used here, so the leave dates alone decide
    // which competences fall within it.
    Exec("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO) VALUES "
         "(1, :C, DATE '" + inicio + "', 1, :S, " + (termino.empty() ? std::string("NULL") : "DATE '" + termino + "'") +
             ")",
         pl::VarArrayOf({contrato, situacao}));
  }
  // One calculation of the contract: the period (created once), the
  // maternity event and the taxes with their base and charges.
  static void Calculo(int contrato, int periodo, int tipo, const std::string& compet, double deducao, double base,
                      double base13 = 0, int seq = 1, int outraEmpresa = 0, int estab = 1) {
    // The period is shared by the contracts calculated in it. When it already exists its type and
    // competence stay as first written and the arguments are ignored, so calls naming the same
    // period must agree on them.
    if (pl::ExecutarSQL("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = :P",
                        pl::Variant(periodo))
            ->Fields(0)
            ->AsInteger() == 0)
      Exec("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (1, :P, :T, "
           "DATE '" + compet + "')",
           pl::VarArrayOf({periodo, tipo}));
    // A second or third tax row of the same calculation (seq 2, 3) must not insert the calculation
    // and its events again; they exist from the call with seq 1, which therefore has to come
    // first.
    if (seq == 1) {
      Exec("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, :C, :P)",
           pl::VarArrayOf({contrato, periodo}));
      // The maternity pay carries the same amount as DEDUCAO in the tax row below.
      Exec("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
           "VALUES (1, :C, :P, 500, :V)",
           pl::VarArrayOf({contrato, periodo, deducao}));
      // An ordinary salary event beside it, so a report that failed to pick the event by its
      // structure would find a second row here.
      Exec("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
           "VALUES (1, :C, :P, 501, 3000)",
           pl::VarArrayOf({contrato, periodo}));
    }
    // The charges are constants, so a case is steered by deducao and base alone. With 1000 and
    // 4000 the share is 0.25: 10 + 30 + 40 = 80 gives 20, 232 gives 58 and 800 gives 200. An
    // outraEmpresa of 0 is stored as NULL and comes out of the report as 0.
    Exec("INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, "
         "CODIGOOUTEMP, DEDUCAO, BASEINSSEMP, BASEINSS13EMP, ACRESFAP, ACRESSAT, INSSPARTESAT, INSSPARTETERC, "
         "INSSPARTEEMP) VALUES (1, :P, :C, :S, :ES, " +
             (outraEmpresa ? std::to_string(outraEmpresa) : std::string("NULL")) +
             ", :D, :B, :B13, 10, 30, 40, 232, 800)",
         pl::VarArrayOf({periodo, contrato, seq, estab, deducao, base, base13}));
  }
  // A process needs three levels: its validity, its decision with the scope items, and the event
  // the decision covers. All three carry the same code, and the lower two also share the kind and
  // the start date that link them.
  static void Processo(int codigo, const std::string& abrangencia, const std::string& inicio,
                       const std::string& fim) {
    // These dates are the ones the cases vary; an empty fim means the process has no end. The
    // decision's own start is fixed in 2020, so it never decides a case.
    Exec("INSERT INTO PROCESSOJUDADM (CODIGOEMPRESA, CODIGOPROCESSOJUDADM, DATAINICIALVAL, DATAFINALVAL) VALUES "
         "(1, :P, DATE '" + inicio + "', " + (fim.empty() ? std::string("NULL") : "DATE '" + fim + "'") + ")",
         pl::Variant(codigo));
    Exec("INSERT INTO EVENTOPROCESSO (CODIGOEMPRESA, CODIGOPROCESSOJUDADM, TIPOINCIDENCIA, DATAINICIAL, "
         "ABRANGENCIADECISAO) VALUES (1, :P, 1, DATE '2020-01-01', :A)",
         pl::VarArrayOf({codigo, abrangencia}));
    // Ties the decision to event 500, the one Calculo writes for maternity pay.
    Exec("INSERT INTO EVENTOPROCESSODET (CODIGOEMPRESA, CODIGOPROCESSOJUDADM, TIPOINCIDENCIA, DATAINICIAL, "
         "CODIGOEVENTO) VALUES (1, :P, 1, DATE '2020-01-01', 500)",
         pl::Variant(codigo));
  }
  pl::TnResultadoExecucao RelatorioMaternidade(const std::string& de, const std::string& ate,
                                               std::vector<std::pair<std::string, std::string>> extra = {}) {
    // Competences are month/year, both ends included: 05/2026 twice means that single month. The
    // leave types form a list parted by semicolons, of which the fixture has only type 6.
    std::vector<std::pair<std::string, std::string>> v = {
        {"pCompetenciaInicial", de}, {"pCompetenciaFinal", ate}, {"pTipoAfastamento", "6;14;37"}};
    for (auto& e : extra) v.push_back(e);
    return Rodar("TnMoxDPRelatorioSalarioMaternidadeEncargosPatronais", v);
  }

  // Empty when the test was skipped, and that is how TearDown knows how much to undo.
  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  // Lives as long as the fixture object, while the host holds only a pointer to it between SetUp
  // and TearDown.
  TSink sink_;
};

// --- eSocial transactions report ---------------------------------------------------------

TEST_P(RelatorioseSocialTelas, TransacoesAnaliticoPorTabela) {
  // The data must be in place before the run, which reads the tables once and hands over a
  // finished report.
  TransacoesFixture();
  auto r = RelatorioTransacoes({{"pTipoRelatorio", "0"}, {"pOrdenacao", "2"}, {"pAgrupamento", "3"}});
  // An ASSERT, because after a failed run the sink would be empty and each comparison below would
  // fail for the same cause; the message names it once.
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(sink_.Nome, "TnMoxDPRelatorioeSocialTransacao");
  struct Caso {
    const char* tabela;
    const char* coluna;
    const char* esperado;
  } casos[] = {
      // another company's batch is not listed
      {"cdsLoteEvento", "CODIGOESOCIALTRANSACAO", "100"},
      {"cdsLoteEvento", "PROTOCOLO", "P100"},
      // grouped by event, then by code; rectifications only in their own table
      {"cdsEvento", "CODIGOESOCIALTRANSACAO", "7;1;13;2;10;3;11"},
      {"cdsEvento", "EVENTO", "S-1000;S-1200;S-1200;S-1210;S-1299;S-2200;S-2205"},
      {"cdsEvento", "AGRUPAMENTO", "S-1000;S-1200;S-1200;S-1210;S-1299;S-2200;S-2205"},
      {"cdsEvento", "DATAENVIO", "15/07/2025;10/07/2025;31/07/2025;05/07/2025;18/07/2025;20/06/2025;19/07/2025"},
      {"cdsOcorrencia", "CODIGOOCORRENCIA", "101;102;103"},
      {"cdsOcorrencia", "CODIGOESOCIALTRANSACAO", "1;1;1"},
      // both rectifications name the first transaction of the chain
      {"cdsRetificacao", "CODIGOESOCIALTRANSACAO", "8;9"},
      {"cdsRetificacao", "CODIGOESOCIALTRANSACAORETIF", "1;1"},
      // three occurrences of transaction 1 still count it once
      {"cdsTotalizadorPorEvento", "EVENTO", "S-1000;S-1200;S-1210;S-1299;S-2200;S-2205"},
      {"cdsTotalizadorPorEvento", "TOTAL", "1;2;1;1;1;1"},
      {"cdsEventosTabela", "CODIGOESOCIALTRANSACAO", "7"},
      {"cdsEventosNaoPeriodicos", "CODIGOESOCIALTRANSACAO", "3;11"},
      {"cdsEventosNaoPeriodicos", "CODIGOFUNCCONTR", "10;10"},
      {"cdsEventosNaoPeriodicos", "MATRICULAESOCIAL", "M10;M10"},
      {"cdsEventosNaoPeriodicos", "NOMEFUNC", "Ana Lima;Ana Lima"},
      {"cdsEventosPerCompet", "CODIGOESOCIALTRANSACAO", "10"},
      {"cdsEventosPerCompet", "COMPET", "01/06/2025"},
      {"cdsEventosPerPessoa", "CODIGOESOCIALTRANSACAO", "1;13;2"},
      // a CPF of no person leaves the person empty
      {"cdsEventosPerPessoa", "NOMEFUNC", "Ana Lima;;"},
      {"cdsEventosPerPessoa", "COMPET", "01/06/2025;;01/06/2025"},
  };
  // EXPECT lets the loop finish, so one run shows every column that differs, each labelled with
  // table and column.
  for (const Caso& c : casos) EXPECT_EQ(Coluna(c.tabela, c.coluna), c.esperado) << c.tabela << "." << c.coluna;
}

// Three runs over the same data, each replacing the report of the one before. Only the panel
// values change, so a difference between the blocks comes from the options.
TEST_P(RelatorioseSocialTelas, TransacoesSinteticoEFiltroDeOcorrencia) {
  TransacoesFixture();
  // Sintético: the rectifications stay in the lists and the totals, their table is empty
  auto r = RelatorioTransacoes({{"pTipoRelatorio", "1"}, {"pOrdenacao", "2"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Coluna("cdsRetificacao", "CODIGOESOCIALTRANSACAO"), "");
  // Compared with the analytic list 7;1;13;2;10;3;11, transactions 8 and 9 now stand among the
  // S-1200 rows, in order of code between 1 and 13.
  EXPECT_EQ(Coluna("cdsEvento", "CODIGOESOCIALTRANSACAO"), "7;1;8;9;13;2;10;3;11");
  // The second item is S-1200 with transactions 1, 8, 9 and 13. The analytic report counts two
  // there, leaving out the rectifications 8 and 9.
  EXPECT_EQ(Coluna("cdsTotalizadorPorEvento", "TOTAL"), "1;4;1;1;1;1");

  // an occurrence filter: only transaction 1 is left, the batch stays
  r = RelatorioTransacoes({{"pTipoRelatorio", "0"}, {"pCodigoOcorrencia", "102"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // The batch has no occurrence of its own and still stays, because the filter applies to the
  // events and not to the batches.
  EXPECT_EQ(Coluna("cdsLoteEvento", "CODIGOESOCIALTRANSACAO"), "100");
  EXPECT_EQ(Coluna("cdsEvento", "CODIGOESOCIALTRANSACAO"), "1");
  // The filter narrows the occurrences too: 101 and 103 belong to the same transaction but are not
  // printed.
  EXPECT_EQ(Coluna("cdsOcorrencia", "CODIGOOCORRENCIA"), "102");
  // Transactions 8 and 9 lead back to transaction 1 but have no occurrence 102 themselves, so the
  // filter drops them.
  EXPECT_EQ(Coluna("cdsRetificacao", "CODIGOESOCIALTRANSACAO"), "");
  EXPECT_EQ(Coluna("cdsTotalizadorPorEvento", "TOTAL"), "1");
  EXPECT_EQ(Coluna("cdsEventosNaoPeriodicos", "CODIGOESOCIALTRANSACAO"), "");

  // both companies, grouped by batch with a page break by company; no totals
  r = RelatorioTransacoes({{"pCodigoEmpresa", "1..2"}, {"pQuebraPagina", "1"}, {"pAgrupamento", "2"},
                           {"pTotalizarEvento", "0"}, {"pOrdenacao", "2"}, {"pEventos", "S-1200;S-1210"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Coluna("cdsLoteEvento", "CODIGOESOCIALTRANSACAO"), "100;200");
  // Transaction 13 belongs to no batch and its empty group comes first; then 1 and 2 of batch 100,
  // then 20 of company 2. Though S-1200 is asked for, 8 and 9 are absent: without pTipoRelatorio
  // the rectifications stay out of this list as in the analytic report.
  EXPECT_EQ(Coluna("cdsEvento", "CODIGOESOCIALTRANSACAO"), "13;1;2;20");
  // The break value is the company code, so the page changes once, between transactions 2 and 20.
  EXPECT_EQ(Coluna("cdsEvento", "QUEBRAPAGINA"), "1;1;1;2");
  EXPECT_EQ(Coluna("cdsEvento", "AGRUPAMENTO"), ";100;100;200");
  // With the totals switched off the table is not handed over at all, which differs from a table
  // without rows.
  EXPECT_EQ(Coluna("cdsTotalizadorPorEvento", "TOTAL"), "<sem tabela>");
}

TEST_P(RelatorioseSocialTelas, TransacoesEntradaRecusada) {
  TransacoesFixture();
  // Calls Rodar directly, since RelatorioTransacoes always fills in the initial date. The refusal
  // must name the field at fault, so that a panel can point to it.
  auto r = Rodar("TnMoxDPRelatorioeSocialTransacao", {{"pCodigoEmpresa", "1"}, {"pDataFinal", "31/07/2025"}});
  EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;
  EXPECT_EQ(r.Alias, "pDataInicial");
  r = RelatorioTransacoes({{"pCodigoOcorrencia", "12'; DROP TABLE ESOCIALTRANSACAO"}});
  // A text that is no number must end the run with an error instead of reaching the database as
  // part of a statement.
  EXPECT_NE(r.Codigo, pl::csConcluido);
  // rfind with position 0 asks whether the message begins with this text; what follows it may
  // vary.
  EXPECT_EQ(r.Mensagem.rfind("Erro ao carregar processo Interno:", 0), 0u) << r.Mensagem;
  // The table is still there with all 16 rows: two batches, 13 transactions of company 1 and one
  // of company 2.
  EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM ESOCIALTRANSACAO")->Fields(0)->AsInteger(), 16);
}

// Listed transactions whose codes lie far apart: their occurrences are all
// listed, and only theirs.
TEST_P(RelatorioseSocialTelas, TransacoesOcorrenciasDeCodigosDistantes) {
  TransacoesFixture();
  // Far above the other codes, so the listed codes run from 1 to 50000 with a large gap. Fetching
  // occurrences by lowest and highest code would also bring in 150, which belongs to transaction
  // 5, itself outside the window.
  Transacao(1, 50000, "S-1210", 1, 8, "2025-07-21 10:00:00", "2025-07-21 08:00:00");
  Ocorrencia(1, 50000, 1, 777);
  // The same company and event as 50000, with only the dates keeping it out, so its occurrence 888
  // shows whether the occurrences follow the listed transactions.
  Transacao(1, 60000, "S-1210", 1, 8, "2025-08-21 10:00:00", "2025-08-21 08:00:00");  // after the window
  Ocorrencia(1, 60000, 1, 888);
  auto r = RelatorioTransacoes();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // One item per occurrence, so transaction 1 appears three times.
  EXPECT_EQ(Coluna("cdsOcorrencia", "CODIGOESOCIALTRANSACAO"), "1;1;1;50000");
  EXPECT_EQ(Coluna("cdsOcorrencia", "CODIGOOCORRENCIA"), "101;102;103;777");
}

// The same screen run twice: the second run starts from empty tables.
TEST_P(RelatorioseSocialTelas, TransacoesSegundaExecucaoComecaVazia) {
  TransacoesFixture();
  // Created by hand, because Rodar gives no hold on the screen object and this case needs the same
  // object for both runs. The instance name must be the one used to destroy it.
  auto* tela = static_cast<pl::TnDMDovodOroza*>(pl::CriarDM("TnMoxDPRelatorioeSocialTransacao", nullptr, "Duas"));
  // A destructor does the release, so the screen is destroyed on any way out of the body, and
  // before TearDown unloads the plug-in and closes the connection.
  struct TLiberar {
    ~TLiberar() { pl::DestruirDM("TnMoxDPRelatorioeSocialTransacao", "Duas"); }
  } liberar;
  tela->Item("pCodigoEmpresa").SetValue("1");
  tela->Item("pDataInicial").SetValue("01/07/2025");
  tela->Item("pDataFinal").SetValue("31/07/2025");
  tela->Executar();
  EXPECT_EQ(Coluna("cdsOcorrencia", "CODIGOOCORRENCIA"), "101;102;103");
  // Only the dates change; the company set before the first run stays in the panel. The window
  // shrinks to a single day.
  tela->Item("pDataInicial").SetValue("10/07/2025");
  tela->Item("pDataFinal").SetValue("10/07/2025");
  tela->Executar();
  // Transaction 1 was posted on 09/07 and sent on 10/07, so the later date puts it on this day. It
  // is the only event there, and rows left from the first run would show beside it.
  EXPECT_EQ(Coluna("cdsEvento", "CODIGOESOCIALTRANSACAO"), "1");
  // The same three codes as in the first run. Tables that were not emptied would give them twice.
  EXPECT_EQ(Coluna("cdsOcorrencia", "CODIGOOCORRENCIA"), "101;102;103");
  EXPECT_EQ(Coluna("cdsRetificacao", "CODIGOESOCIALTRANSACAO"), "");
  EXPECT_EQ(Coluna("cdsTotalizadorPorEvento", "TOTAL"), "1");
}

// --- maternity-pay report --------------------------------------------------------------------

TEST_P(RelatorioseSocialTelas, MaternidadeLicencaEmCursoEEncargos) {
  MaternidadeFixture();
  Contrato(1, "Bia Souza", "2026-03-10", "");  // began before the range, no end
  Calculo(1, 1, 1, "2026-05-01", 1000, 4000);
  // A second month for the same contract: one leave without an end has to give one row for each
  // month calculated.
  Calculo(1, 2, 1, "2026-06-01", 1000, 4000);
  Contrato(2, "Clara Dias", "2026-05-02", "2026-06-30");
  // With a base of 0 the share of deduction to base cannot be formed. The row is still printed,
  // with zeros for the charges, and must not stop the rows of the other contracts.
  Calculo(2, 1, 1, "2026-05-01", 500, 0);  // no INSS base: charges 0, the run goes on
  Contrato(3, "Dora Reis", "2026-05-02", "2026-09-01", 61);  // another kind of leave
  // Has a maternity event and a base like the others, so the kind of leave alone removes it from
  // the report.
  Calculo(3, 1, 1, "2026-05-01", 700, 2800);
  auto r = RelatorioMaternidade("05/2026", "06/2026");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // Ordered by contract, then by competence. Contract 3 is missing for its leave of type 3.
  EXPECT_EQ(Coluna("cdsDados", "CODIGOFUNCCONTR"), "1;1;2");
  EXPECT_EQ(Coluna("cdsDados", "COMPET"), "01/05/2026;01/06/2026;01/05/2026");
  EXPECT_EQ(Coluna("cdsDados", "NOMEFUNC"), "Bia Souza;Bia Souza;Clara Dias");
  // ratio 1000 / 4000: RAT/FAP (10 + 30 + 40), other entities 232, company 800
  EXPECT_EQ(Coluna("cdsDados", "VALORRATFAP"), "20;20;0");
  // 232 x 1000 / 4000 = 58.
  EXPECT_EQ(Coluna("cdsDados", "VALORTERCEIROS"), "58;58;0");
  // 800 x 1000 / 4000 = 200.
  EXPECT_EQ(Coluna("cdsDados", "VALOREMPRESA"), "200;200;0");
  // 20/06/2026 is a Saturday; 20/07/2026 a Monday
  EXPECT_EQ(Coluna("cdsDados", "DATAVENCIMENTOGUIA"), "22/06/2026;20/07/2026;22/06/2026");
  // The head office name is filled in on every row, also where the charges are 0.
  EXPECT_EQ(Coluna("cdsDados", "NOMEESTABMATRIZ"), "Matriz;Matriz;Matriz");
}

TEST_P(RelatorioseSocialTelas, MaternidadeProcessosPorAbrangencia) {
  MaternidadeFixture();
  Contrato(1, "Bia Souza", "2026-05-10", "");
  // Calculated once for all the cases. Only the processes change between them, so a charge that
  // turns to 0 is due to the process.
  Calculo(1, 1, 1, "2026-05-01", 1000, 4000);
  struct Caso {
    const char* nome;
    std::vector<std::tuple<int, std::string, std::string, std::string>> processos;
    const char* ratfap;
    const char* terceiros;
    const char* empresa;
  } casos[] = {
      {"sem processos", {}, "20", "58", "200"},
      {"itens 1 e 5", {{1, "1;5", "2026-01-01", ""}}, "20", "0", "0"},
      {"dois processos cobrem o mesmo evento", {{1, "1;5", "2026-01-01", ""}, {2, "1", "2026-01-01", ""}}, "20", "0",
       "0"},
      {"RAT/FAP", {{1, "3", "2026-01-01", "2026-12-31"}}, "0", "58", "200"},
      {"validade termina dentro do mês", {{1, "1;2;5", "2026-01-01", "2026-05-15"}}, "20", "58", "200"},
      {"validade começa depois", {{1, "1", "2026-06-01", ""}}, "20", "58", "200"},
  };
  // In the cases below, items 1 and 5 together remove the company's share and that of the other
  // entities, and item 3 removes RAT/FAP. A process counts when it is valid through the end of the
  // month: one that ends on 15/05 or starts on 01/06 leaves May as it is.
  for (const Caso& c : casos) {
    // Cleared from the lowest level upwards, so no row is left pointing to a process already
    // deleted, and each case starts without those of the case before.
    Exec("DELETE FROM EVENTOPROCESSODET");
    Exec("DELETE FROM EVENTOPROCESSO");
    Exec("DELETE FROM PROCESSOJUDADM");
    for (const auto& [codigo, abrangencia, inicio, fim] : c.processos) Processo(codigo, abrangencia, inicio, fim);
    auto r = RelatorioMaternidade("05/2026", "05/2026");
    ASSERT_EQ(r.Codigo, pl::csConcluido) << c.nome << ": " << r.Mensagem;
    // The whole column is compared, so the two overlapping processes must still give one row; a
    // row for each process would read "20;20".
    EXPECT_EQ(Coluna("cdsDados", "VALORRATFAP"), c.ratfap) << c.nome;
    EXPECT_EQ(Coluna("cdsDados", "VALORTERCEIROS"), c.terceiros) << c.nome;
    EXPECT_EQ(Coluna("cdsDados", "VALOREMPRESA"), c.empresa) << c.nome;
  }
}

TEST_P(RelatorioseSocialTelas, MaternidadeVencimentoEBases) {
  MaternidadeFixture();
  // Open since 2024, so the one leave covers the competences of all three cases, up to January
  // 2026.
  Contrato(1, "Bia Souza", "2024-03-10", "");
  Exec("INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO) VALUES (1, DATE '2026-02-20')");  // a Friday
  Exec("INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO) VALUES (1, DATE '2026-02-23')");  // the Monday after
  // 20/12/2024 is also the due date of the first case. That case expects the date unmoved, which
  // shows that the holidays come from the head office's table.
  Exec("INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO) VALUES (2, DATE '2024-12-20')");  // the branch's only
  struct Caso {
    int periodo, tipo;
    const char* compet;
    const char* competencia;  // of the panel
    double base, base13;
    const char* vencimento;
    const char* baseInss;
  } casos[] = {
      // 13th salary of November: 20 December, only the 13th base
      {1, 21, "2024-11-01", "11/2024", 4000, 2000, "20/12/2024", "2000"},
      // December: 20 January of the next year, both bases
      {2, 1, "2024-12-01", "12/2024", 4000, 2000, "20/01/2025", "6000"},
      // Friday holiday, then the Monday: Tuesday
      {3, 1, "2026-01-01", "01/2026", 4000, 2000, "24/02/2026", "4000"},
  };
  // The calculations of earlier cases stay in the database. Each run asks for a single competence,
  // so each column still holds one value.
  for (const Caso& c : casos) {
    Calculo(1, c.periodo, c.tipo, c.compet, 1000, c.base, c.base13);
    auto r = RelatorioMaternidade(c.competencia, c.competencia);
    ASSERT_EQ(r.Codigo, pl::csConcluido) << c.compet << ": " << r.Mensagem;
    EXPECT_EQ(Coluna("cdsDados", "DATAVENCIMENTOGUIA"), c.vencimento) << c.compet;
    // The two bases differ, 4000 and 2000, so each outcome tells which were taken: 2000 for the
    // 13th alone, 6000 for both in December, 4000 for the ordinary one in January, where the base
    // of the 13th is stored but not counted.
    EXPECT_EQ(Coluna("cdsDados", "BASEINSSFUNC"), c.baseInss) << c.compet;
  }
}

TEST_P(RelatorioseSocialTelas, MaternidadeDobraPorChave) {
  MaternidadeFixture();
  // The other companies must exist and be linked to company 1 before the tax rows name them.
  for (int o : {7, 8}) {
    Exec("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (:O, :N)",
         pl::VarArrayOf({o, "Tomadora " + std::to_string(o)}));
    Exec("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP) VALUES (1, :O)", pl::Variant(o));
  }
  Contrato(1, "Bia Souza", "2026-05-10", "");
  // three tax rows of one contract and competence, for three other companies
  Calculo(1, 1, 1, "2026-05-01", 1000, 4000, 0, 1, 0);
  // With seq 2 and 3 Calculo adds a tax row and nothing else, so the contract keeps one
  // calculation and one maternity event under three tax rows.
  Calculo(1, 1, 1, "2026-05-01", 1000, 4000, 0, 2, 7);
  Calculo(1, 1, 1, "2026-05-01", 1000, 4000, 0, 3, 8);
  auto r = RelatorioMaternidade("05/2026", "05/2026");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // the first absorbs the second; the third starts a new pair
  EXPECT_EQ(Coluna("cdsDados", "CODIGOOUTEMP"), "0;8");
  // The folded pair adds its deductions, 1000 + 1000, and keeps the other-company code of its
  // first row, 0. The third row stands alone with 1000.
  EXPECT_EQ(Coluna("cdsDados", "DEDUCAO"), "2000;1000");
  // The charges are added in the same way: 200 + 200 in the pair, 200 in the row that stands
  // alone.
  EXPECT_EQ(Coluna("cdsDados", "VALOREMPRESA"), "400;200");
  // The base is not added. Both rows of the pair show the same base of the contract, and a sum
  // would count it twice.
  EXPECT_EQ(Coluna("cdsDados", "BASEINSSFUNC"), "4000;4000");
  // establishment breakdown: another establishment does not fold
  Exec("UPDATE IMPOSTOCALCULO SET CODIGOESTAB = 2 WHERE SEQ = 2");
  r = RelatorioMaternidade("05/2026", "05/2026", {{"pQuebra", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // The first and third rows are now both in establishment 1 and fold into one, with code 0; the
  // second, moved to establishment 2, stays alone with code 7. That is why 8 no longer appears.
  EXPECT_EQ(Coluna("cdsDados", "CODIGOESTAB"), "1;2");
  EXPECT_EQ(Coluna("cdsDados", "CODIGOOUTEMP"), "0;7");
  // The break is company/establishment, so it changes with the establishment within one contract.
  EXPECT_EQ(Coluna("cdsDados", "QUEBRA"), "1/1;1/2");
  // no leave type: refused on the panel
  r = Rodar("TnMoxDPRelatorioSalarioMaternidadeEncargosPatronais",
            {{"pCompetenciaInicial", "05/2026"}, {"pCompetenciaFinal", "05/2026"}});
  // Called through Rodar, because RelatorioMaternidade always sends the leave types. An empty list
  // is refused before anything is read, not taken to mean all types.
  EXPECT_EQ(r.Codigo, pl::csParametro);
  EXPECT_EQ(r.Alias, "pTipoAfastamento");
}

}  // namespace teste
