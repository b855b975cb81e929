/*
 * Provides a fixture base and a macro of test cases for parameter-driven screens that write to the
 * database. A test seeds rows, runs a screen by setting its parameters by alias, then compares the
 * stored tables, the grids and the messages with flat strings joined by "|". The screen runners
 * empty arvore_ at the start, so messages have to be checked before the next run. Dialog texts
 * gather in dialogos_ until a test clears them. The macro stamps the same cases onto whichever
 * fixture it is given, so expected strings must not depend on how one database prints dates or
 * nulls.
 */
#pragma once
// The screens beside the automated run, on the demo data set, run unchanged
// on Firebird and on PostgreSQL: the copy of a configuration and the
// calculation-period creation of the cloud assistant.
#include <tuple>

#include "platform/screens/Execucao.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "staffdesk/tests/support/CasosCalculoAutomatizado.h"

namespace teste_calcauto {

// The static helpers work on the database or on a screen passed to them; the others are instance
// methods because they write arvore_, dialogos_ or diaPagamento_, or call a method that does.
// Seeding helpers use plain inserts with fixed codes, so one test can call each base only once,
// and new company codes have to stay clear of the demo companies 1 and 2 that the cases also read.
class CasosCalcAutoPeriferia : public CasosCalculoAutomatizado {
 protected:
  // The tables a copy writes, the union ones included.
  static const std::vector<std::string>& TabelasConfig() {
    // The order matters: the taken-code case sets the last element of its expected vector to 1,
    // which relies on CFGCALCAUTORRSINDICAL closing the list. Expected vectors take their size
    // from this list, so a new table needs no other count changed. It does need exactly one row
    // for configuration 1 out of ConfigCompleta, since the first copy case asserts a 1 for each
    // table before copying. The vector is built on the first call and lives until the program
    // ends, so returning a reference is fine.
    static const std::vector<std::string> t = {
        "CFGCALCAUTOINICIAL",        "CFGCALCAUTOCALCULO",        "CFGCALCAUTORRCALCULO",
        "CFGCALCAUTOGPS",            "CFGCALCAUTORRGPS",          "CFGCALCAUTOGUIASFEDERAIS",
        "CFGCALCAUTORRGUIASFEDERAIS", "CFGCALCAUTOSEFIP",         "CFGCALCAUTORRSEFIP",
        "CFGCALCAUTOGERCONTABEIS",   "CFGCALCAUTORRGERCONTABEIS", "CFGCALCAUTOHOLERITE",
        "CFGCALCAUTORRHOLERITE",     "CFGCALCAUTOEXPORTSAL",      "CFGCALCAUTOSINDICAL",
        "CFGCALCAUTORRSINDICAL"};
    return t;
  }
  // Configuration 1 with every section and every report table.
  static void ConfigCompleta() {
    // The copy case expects PASSOSEXECUCAO to read kPassosTodos followed by ";EXPORTSAL", so this
    // suffix and that expectation change together. The rows not inserted below, such as those of
    // CFGCALCAUTOINICIAL, CFGCALCAUTOGPS and CFGCALCAUTOSINDICAL, must exist once this call
    // returns, because the counts asserted for configuration 1 include them.
    Config(std::string(kPassosTodos) + ";EXPORTSAL", kTodasSecoes);
    // The inserts fill the export table and the seven RR tables, one row each. The closing UPDATE
    // depends on a CFGCALCAUTOSINDICAL row already being there; without one it would change
    // nothing and raise no error. The values are picked up again after the copy: 341 and 1 for the
    // export, an accented message, and a CFGCALCAUTORRSINDICAL row whose PQUEBRA is left unset, so
    // that "null|1|2" shows a null surviving the copy as a null.
    for (const char* s : {
             "INSERT INTO CFGCALCAUTOEXPORTSAL (CODIGOCONFIG, BANCO, GERARSEPFILIAL) VALUES (1, 341, 1)",
             "INSERT INTO CFGCALCAUTORRCALCULO (CODIGOCONFIG, PTIPOREL, PENVIOAUTOFENDO) VALUES (1, '2', '1')",
             "INSERT INTO CFGCALCAUTORRGPS (CODIGOCONFIG, PORDENAR) VALUES (1, '1')",
             "INSERT INTO CFGCALCAUTORRGUIASFEDERAIS (CODIGOCONFIG, PTIPO) VALUES (1, '3')",
             "INSERT INTO CFGCALCAUTORRSEFIP (CODIGOCONFIG, PLISTAR) VALUES (1, '1')",
             "INSERT INTO CFGCALCAUTORRGERCONTABEIS (CODIGOCONFIG, PNIVELORG) VALUES (1, '2')",
             "INSERT INTO CFGCALCAUTORRHOLERITE (CODIGOCONFIG, MENSAGEM) VALUES (1, 'Bom mês')",
             "INSERT INTO CFGCALCAUTORRSINDICAL (CODIGOCONFIG, PTIPOGRCS, PQUEBRAPAGINA) VALUES (1, '2', '1')",
             "UPDATE CFGCALCAUTOSINDICAL SET CFGCALCAUTOSINDICALRR = '1;2', ENVIOAUTOFENDO = 1 WHERE CODIGOCONFIG = 1",
         })
      pl::ExecutarSQLDireto(s);
  }
  // The number of rows of the configuration in each table, in order.
  static std::vector<int> LinhasConfig(int config) {
    // The result has one count per table at the same index as TabelasConfig, so a whole copy is
    // judged by one vector comparison. All ones means one row arrived in each table, all zeros
    // means nothing was written, and zeros ending in 1 is what the taken-code case expects: only
    // the row it planted itself remains after the copy is undone.
    std::vector<int> r;
    // A table name cannot be a bound parameter, so it is joined into the text, while the
    // configuration code is bound as :C. A COUNT(*) query returns one row even for an empty table,
    // which is why the first field is read without checking for an empty result.
    for (const std::string& t : TabelasConfig())
      r.push_back(pl::ExecutarSQL("SELECT COUNT(*) FROM " + t + " WHERE CODIGOCONFIG = :C", pl::Variant(config))
                      ->Fields(0)
                      ->AsInteger());
    return r;
  }
  // Flattens the first row of a query into one string and ignores later rows, so it suits queries
  // that pick one row by its key. No row gives "-" and a null column gives "null", which keeps the
  // two apart: a configuration copied for a company instead of a group reads "null|2..4", while a
  // missing configuration reads "-". Dates are not formatted here as they are in Consulta.
  static std::string Valor(const std::string& sql) {
    auto ds = pl::ExecutarSQL(sql);
    if (ds->IsEmpty()) return "-";
    std::string r;
    // The separator depends on the column index, not on the text gathered so far, so an empty
    // first column still keeps its bar and the columns stay countable.
    for (int i = 0; i < ds->FieldCount(); ++i)
      r += (i ? "|" : "") + (ds->Fields(i)->IsNull() ? std::string("null") : ds->Fields(i)->AsString());
    return r;
  }
  // Runs the copy with these items; the dialogs shown go to dialogos_.
  void Duplicar(const std::vector<std::pair<const char*, std::string>>& itens) {
    // The dialog answers live in one shared instance for the process. Answers queued by an earlier
    // step would still be there, so they are cleared before this run adds its own; a caller
    // therefore cannot queue extra answers for the copy before calling this method.
    auto& respostas = pl::TnRespostasDialogo::Instancia();
    respostas.Limpar();
    // The recorder holds this, so it must be removed before the fixture object goes away; the
    // guard below does that. It appends to dialogos_ without emptying it: two copies in a row
    // leave both texts, and the refusal case clears the vector itself before each attempt.
    respostas.SetRegistro([this](const pl::TnRegistroDialogo& r) {
      // The dialog type is kept beside the text because the cases tell runs apart by it: the same
      // success text is expected with mtInformation in a normal copy and with mtWarning in a cloud
      // copy. The text expected there ends in a space, so the recorded string has "! #" before the
      // number.
      dialogos_.push_back(r.Texto + "#" + std::to_string(r.Tipo));
    });
    // The success dialog gets its answer in advance, since no user is there to press the button.
    // The key is shorter than the full message the cases expect.
    respostas.Adicionar("Código duplicado", "ok");
    // The cleanup sits in a destructor because refused copies leave this method by an exception.
    // Written as plain statements after the run, it would be skipped in exactly those cases, and
    // the next dialog would reach a recorder pointing at a finished fixture.
    struct TFim {
      ~TFim() {
        pl::TnRespostasDialogo::Instancia().SetRegistro(nullptr);
        pl::TnRespostasDialogo::Instancia().Limpar();
      }
    } fim;
    // Starts the message list afresh so that counts such as one "Erro na duplicaçao " line speak
    // of this run alone. It is a member, so the messages can still be read after the screen has
    // thrown.
    arvore_ = pl::TnListaMensagem();
    ComTela("TnMoxDPDuplicarConfigCalcAuto", [&](pl::TnDMDovodOroza& tela) {
      // The form is created before values are set and the screen is executed, the same order the
      // other screen runners here follow. Executing comes last because it reads the parameters set
      // above it.
      tela.CriarForm();
      tela.SetMsgTreeExibir(true);
      // Items are applied in list order and a repeated alias takes the later value. The refusal
      // case relies on this: it starts from pCodigoOrigem "1", appends the items of the case, and
      // one of those sets pCodigoOrigem to "9", so the expected refusal speaks of origin 9.
      for (const auto& [alias, valor] : itens) tela.SetControlValues(alias, valor);
      tela.Executar();
    });
  }
  // The message of the EnParam the copy raises ("" when it passes).
  std::string RecusaDuplicar(const std::vector<std::pair<const char*, std::string>>& itens) {
    // Only EnParam is turned into text; another exception type passes through and fails the test,
    // so a database error cannot be mistaken for a refused parameter.
    try {
      Duplicar(itens);
    } catch (const pl::EnParam& e) {
      // The alias is put in front so that a comparison checks which parameter was blamed as well
      // as the wording, as in "pCodigoOrigem: Configuração de origem 9 não encontrada.".
      return std::string(e.Alias()) + ": " + e.what();
    }
    return "";
  }

  // Runs the cloud period creation; the tree stays in arvore_.
  void CriarPeriodosCloud(const std::string& tipo, const std::string& compet, const std::string& empresas,
                          const std::string& pagamento = "", const std::string& dia = "",
                          const std::string& grupo = "") {
    // The module is created and destroyed here directly instead of through ComTela. The parameters
    // are plain strings in the form a user would type: competence as "05/2030", companies as "12"
    // or a range such as "10..11". Empty companies together with an empty group make the run cover
    // the companies that have establishment 1.
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPCriarPeriodoCalculoCloud");
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    // ASSERT_NE leaves the function with a bare return, so this method must stay void. It ends
    // only this method: the calling test carries on and its later checks run too.
    ASSERT_NE(tela, nullptr);
    arvore_ = pl::TnListaMensagem();
    // Destroys the module on both ways out. Several cases expect the run to throw, for a refused
    // calculation type, competence 13/2030 or a missing payment day, and go on to run the screen
    // again in the same test.
    struct TFim {
      pl::TnComponent* dm;
      ~TFim() { pl::DestruirDMDefinitivo(dm); }
    } fim{dm};
    tela->CriarForm();
    tela->SetMsgTreeExibir(true);
    // The screen writes into the fixture's own list, which outlives the module. That lets a test
    // read messages after a run that threw: when the row of company 11 is refused, the period of
    // company 10 is undone, yet one "Criação de Período de Cálculo - 07/2030" line is still
    // expected in arvore_.
    tela->SetMsgTreeLista(&arvore_);
    // The six parameters are set on each call, empty ones included, so a default argument arrives
    // as an explicit empty string. For the advance, type 8, an empty payment day in executor mode
    // is a refusal blamed on pDiaPagamento, not a fallback to some other date.
    tela->SetControlValues("pCodigoTipoCalc", tipo);
    tela->SetControlValues("pCompetencia", compet);
    tela->SetControlValues("pCodigoGrupoProc", grupo);
    tela->SetControlValues("pEmpresas", empresas);
    tela->SetControlValues("pDataPagamento", pagamento);
    tela->SetControlValues("pDiaPagamento", dia);
    // What a run creates depends on the periods of the same type already stored. Company 12 has
    // March 2030: asking for May only warns about the gap, April is created as code 7, and asking
    // for April again or for February reports that the period exists. A company with no period of
    // that type may start at any month, as companies 10 and 11 do with July.
    tela->Executar();
    // Read after the run, because the screen may correct the day, and before the guard destroys
    // the module. With day "31" and competence 02/2030 in executor mode it comes back as "28", and
    // the period is paid on 28/02/2030 even though 15/02/2030 was also passed. If the run throws,
    // this line is not reached and the previous value stays.
    diaPagamento_ = tela->Param("pDiaPagamento");
  }
  // Creates a company with a single establishment. Passing another number leaves the company
  // without establishment 1: company 14 is made with establishment 2, and the run over all
  // companies is expected to give it no period. Codes must be new, since nothing here looks for an
  // existing row.
  static void Empresa(int e, int estab = 1) {
    pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (:E, 'Empresa')", pl::Variant(e));
    pl::ExecutarSQLDireto("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (:E, :S, 'Matriz')",
                          pl::VarArrayOf({e, estab}));
  }
  // The competence is stored as the first day of the month, so Periodo(12, 6, 1, 2030, 3) gives
  // company 12 a type 1 period with code 6 for 01/03/2030. Codes run across the types of a
  // company: company 11 has code 4 under type 8, and its first type 1 period is expected as code
  // 5. The start, end and payment dates stay unset.
  static void Periodo(int empresa, int codigo, int tipo, int a, int m) {
    pl::ExecutarSQLDireto(
        "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (:E, :P, :T, :C)",
        pl::VarArrayOf({empresa, codigo, tipo, pl::Variant::FromDate(pl::EncodeDate(a, m, 1))}));
  }
  // "code|competence|first|last|payment|direct payment" of the company's periods of a type.
  static std::vector<std::string> PeriodosTipo(int empresa, int tipo) {
    // Sorting by competence lets a test take back() as the latest period whatever the insertion
    // order or the code. The filter is on company and type, so a period of another type does not
    // show up here even though it uses up a code.
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOPERCALCULO, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET FROM "
        "PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOTIPOCALC = :T ORDER BY COMPET",
        pl::VarArrayOf({empresa, tipo}));
    std::vector<std::string> r;
    // Dates are formatted here instead of being read as text, so the expected strings do not hang
    // on how a database or its driver prints a date. An unset date gives "-", as it would for a
    // period seeded by Periodo.
    auto d = [](const pl::TField* f) {
      return f->IsNull() ? std::string("-") : pl::FormatDateTime("dd/mm/yyyy", f->AsDateTime());
    };
    // For April 2030 of company 12 the row reads
    // "7|01/04/2030|01/04/2030|30/04/2030|06/05/2030|06/05/2030". The payment is the fifth working
    // day of the next month with Saturdays counted: 1, 2, 3 and 4 May, then Monday the 6th, as the
    // 5th is a Sunday. With a holiday table on the establishment holidays drop out too, so
    // December 2025 is paid on 07/01/2026 instead of 06/01/2026.
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back(ds->Fields(0)->AsString() + "|" + d(ds->Fields(1)) + "|" + d(ds->Fields(2)) + "|" +
                  d(ds->Fields(3)) + "|" + d(ds->Fields(4)) + "|" + d(ds->Fields(5)));
    return r;
  }

  // Company 7, period 1 of May 2030 paid in June, contracts 1234 (dismissed),
  // 1235 and 1236 with their CPFs and registrations.
  static void BaseIdeDmDev() {
    Empresa(7);
    // Competence and payment fall in different months on purpose, because the two event checks
    // look at different ones. An S-1210 event blocks a contract when it lies in the payment month,
    // June, while an S-1200 event in the period's own month, May, stops the whole run. With both
    // dates in one month the cases could not tell these rules apart.
    pl::ExecutarSQLDireto("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
                          "DATAPGTO) VALUES (7, 1, 1, DATE '2030-05-01', DATE '2030-06-05')");
    // Contract, person, CPF and registration are derived from one number, so a test can work out
    // the others: contract 1235 has person 91235, CPF 00000012350 and registration m1235. The
    // numbers need four digits for the CPF to come out with eleven.
    for (int c : {1234, 1235, 1236}) {
      pl::ExecutarSQLDireto("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (:P, 'Pessoa', :C)",
                            pl::VarArrayOf({c + 90000, "000000" + std::to_string(c) + "0"}));
      // Only 1234 has a dismissal date, 20/05/2030, inside the month of the period. It is
      // therefore the one contract expected to receive a termination identifier; 1235 and 1236
      // keep a null there, which the readers print as "-".
      pl::ExecutarSQLDireto(
          "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
          "DATADEM, MATRICULAESOCIAL) VALUES (7, :C, :P, 1, DATE '2020-01-01', :D, :M)",
          pl::VarArrayOf({c, c + 90000,
                          c == 1234 ? pl::Variant::FromDate(pl::EncodeDate(2030, 5, 20)) : pl::Variant::Null(),
                          "m" + std::to_string(c)}));
      // Ties the contract to period 1. The screen is run for a company and a period, so this row
      // is what connects the three contracts with the period under test.
      pl::ExecutarSQLDireto(
          "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (7, :C, 1)",
          pl::Variant(c));
    }
  }
  // An eSocial transaction of the event for the CPF in the competence.
  static void EventoESocial(const char* tabela, long long transacao, const std::string& compet,
                            const std::string& cpf) {
    // The event name is cut from the table name: skipping the 13 characters of ESOCIALDADOSS
    // leaves "1210" out of ESOCIALDADOSS1210, giving "S-1210". A table name that does not begin
    // with exactly those 13 characters would give a wrong event or read beyond the string. The
    // transaction number must be new for company 7, as it links this row with the one inserted
    // next.
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, "
                          "OPERACAO) VALUES (7, :T, :E, 8, 0)",
                          pl::VarArrayOf({pl::Variant(static_cast<std::int64_t>(transacao)),
                                          "S-" + std::string(tabela + 13)}));
    // The table name and the date become part of the SQL text, so compet has to be written as
    // yyyy-mm-dd to form a valid DATE literal. The CPF is bound and has to equal the one
    // BaseIdeDmDev built, such as 00000012350 for contract 1235, or the event concerns nobody in
    // the period.
    pl::ExecutarSQLDireto(std::string("INSERT INTO ") + tabela +
                              " (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC) VALUES (7, :T, " +
                              "DATE '" + compet + "', :C)",
                          pl::VarArrayOf({pl::Variant(static_cast<std::int64_t>(transacao)), cpf}));
  }
  // Runs the batch screen, then `depois` on it; the tree stays in arvore_.
  // The grid's rows as "contract|monthly|termination".
  std::vector<std::string> IdeDmDev(const std::vector<std::pair<const char*, std::string>>& itens,
                                    const std::function<void(pl::TnDMDovodOroza&)>& depois = {}) {
    // The rows are gathered in the lambda and returned after the screen has closed. If the grid is
    // missing, the ASSERT inside leaves only the lambda, so the caller also gets an empty vector.
    // Empty is a valid result as well: it is what the S-1200 case expects when the run is stopped.
    std::vector<std::string> r;
    arvore_ = pl::TnListaMensagem();
    ComTela("TnMoxDPGerareSocialIdeDmDevS1210Cloud", [&](pl::TnDMDovodOroza& tela) {
      tela.CriarForm();
      // Company 7 and period 1 from BaseIdeDmDev go in first, so a test names only what differs,
      // usually the masks. An item with the same alias comes later and replaces these values.
      tela.SetControlValues("pCodigoEmpresa", "7");
      tela.SetControlValues("pCodigoPerCalculo", "1");
      // Masks arrive here as raw text. " @codigoempresa(4)-@CODIGOFUNCCONTR " is expected to give
      // "0007-1234": spaces at the ends are dropped, field names match in either case and the
      // width pads with zeros. A width of 0 or X is not taken as a width, so
      // "DM@CODIGOFUNCCONTR(0)" gives "DM1234(0)", with the brackets left in place.
      for (const auto& [alias, valor] : itens) tela.SetControlValues(alias, valor);
      tela.Executar();
      // Runs after the grid is filled and before it is read, so edits made by the callback appear
      // in the returned rows. This is also where the save actions are fired; an exception raised
      // by one passes out of this method, which the failing-save case depends on.
      if (depois) depois(tela);
      pl::TnGradeTela* g = tela.GetForm().Grade("nClientDataSet");
      ASSERT_NE(g, nullptr);
      pl::TnClientDataSet& ds = *g->DataSet();
      // Null prints as "-" and an empty text as nothing, and the cases need the difference.
      // Without a termination mask the dismissed contract 1234 is expected as
      // "1234|F000000001234|", an empty identifier, while 1236 ends in "-", having none at all.
      auto t = [&](const char* c) { return ds.FieldByName(c)->IsNull() ? std::string("-") : ds.FieldByName(c)->AsString(); };
      // Walks the grid's own data set and so moves its current row to the end. The rows come in
      // the order the screen holds them, and a contract blocked by an S-1210 event is simply
      // absent: with 1235 blocked, only 1234 and 1236 are listed.
      for (ds.First(); !ds.Eof(); ds.Next())
        r.push_back(t("CODIGOFUNCCONTR") + "|" + t("IDEDMDEVMENSAL") + "|" + t("IDEDMDEVRESCISAO"));
    });
    return r;
  }
  // Reads what was stored, in the same "contract|monthly|termination" form as the grid rows, so
  // that shown and saved values compare directly. After saving the range 1235..1236 with 1236
  // edited it gives "1235|0007-1235|-" and "1236|EDITADO|-": the old row of 1235 is replaced
  // completely, its termination text included. After a save that fails on one row it is expected
  // to be empty.
  static std::vector<std::string> IdeDmDevGravados() {
    auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, IDEDMDEVMENSAL, IDEDMDEVRESCISAO FROM ESOCIALIDEDMDEVS1210 "
                              "WHERE CODIGOEMPRESA = 7 ORDER BY 1");
    std::vector<std::string> r;
    auto t = [](const pl::TField* f) { return f->IsNull() ? std::string("-") : f->AsString(); };
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back(t(ds->Fields(0)) + "|" + t(ds->Fields(1)) + "|" + t(ds->Fields(2)));
    return r;
  }

  // Company 20 (establishments 1 and 2), takers 50 (type 1), 51 (type 3)
  // and 52 (type 2, the registration of establishment 1), motive 5, cost
  // centre 700; contracts of May 2024:
  // 101 never allocated, 102 admitted inside the month, 103 allocated from
  // the 15th, 104 a temporary worker admitted on 23/04/2024, 105 one
  // admitted on 01/01/2024, 106 whose first establishment row is of the 20th.
  static void BaseAlocacao() {
    // The one base for company 20; its tests then run the screen for May 2024. The registrations
    // of the two establishments differ only in their last digits, so a comparison has to use the
    // full number to tell them apart.
    pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (20, 'Prestadora')");
    for (int s : {1, 2})
      pl::ExecutarSQLDireto("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (20, :S, "
                            ":N, :I)",
                            pl::VarArrayOf({s, s == 1 ? "Matriz" : "Filial", s == 1 ? "11111111000111" : "11111111000222"}));
    // Each taker serves one path. 50 is the ordinary one that Alocacao uses unless told otherwise,
    // 51 has a type the screen refuses, and 52 carries the same registration as establishment 1,
    // which brings in the rule that leaves out certain temporary workers. The element type is
    // spelled out because a nested brace list alone gives the loop nothing to deduce.
    for (auto [o, tipo, inscr] : std::vector<std::tuple<int, int, const char*>>{
             {50, 1, "99999999000199"}, {51, 3, "88888888000188"}, {52, 2, "11111111000111"}}) {
      pl::ExecutarSQLDireto("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP, INSCRFEDERAL) VALUES (:O, 'Tomador', :I)",
                            pl::VarArrayOf({o, inscr}));
      // The type belongs to the link between the company and the taker, not to the taker itself.
      // The branch case later updates this same row with cost centre 700 as the default, and then
      // expects 700 in the stored allocations.
      pl::ExecutarSQLDireto("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP) VALUES (20, :O, :T)",
                            pl::VarArrayOf({o, tipo}));
    }
    pl::ExecutarSQLDireto("INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO) VALUES (5, 'Alocação')");
    pl::ExecutarSQLDireto("INSERT INTO CENTROCUSTO (CODIGOCENTROCUSTO, CLASSIFCENTROCUSTO, DESCRCENTROCUSTO, "
                          "CODIGOEMPRESA) VALUES (700, '1.1', 'Obra', 20)");
    // Both dates are kept as yyyy-mm-dd text because they are joined into DATE literals below. The
    // field local is the date of the establishment row, which may differ from the admission date.
    // The category 106 given to contracts 104 and 105 has nothing to do with the contract numbered
    // 106.
    struct TFunc {
      int contrato;
      const char* admissao;
      int categoria;
      const char* local;
      int tipoRais;
    };
    // The dates sit around 01/05/2024, the start Alocacao uses. 102 joins on the 10th, so its
    // allocation is expected to start on the 10th, not the 1st. 104 and 105 have category 106 and
    // different admissions: for taker 52 only 104 is left out at first, and once an ESOCIALCFG row
    // with TIPOAMBIENTE 2 moves the cut date a year back, 105 goes as well.
    for (const TFunc& f : std::vector<TFunc>{{101, "2020-01-01", 101, "2020-01-01", 2},
                                             {102, "2024-05-10", 101, "2024-05-10", 2},
                                             {103, "2020-01-01", 101, "2020-01-01", 2},
                                             {104, "2024-04-23", 106, "2024-04-23", 2},
                                             {105, "2024-01-01", 106, "2024-01-01", 2},
                                             {106, "2020-01-01", 101, "2024-05-20", 2}}) {
      // Person codes are the contract plus 80000, so contract 101 is person 80101 and does not
      // meet the 90000 range used by BaseIdeDmDev. The name repeats the contract number because
      // messages are matched on texts such as "Funcionário: 104 - Func 104.".
      pl::ExecutarSQLDireto("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (:P, :N)",
                            pl::VarArrayOf({f.contrato + 80000, "Func " + std::to_string(f.contrato)}));
      pl::ExecutarSQLDireto(std::string("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, "
                                        "CODIGOTIPOCONTR, DATAADM, CATEGESOCIAL) VALUES (20, :C, :P, 1, DATE '") +
                                f.admissao + "', :G)",
                            pl::VarArrayOf({f.contrato, f.contrato + 80000, f.categoria}));
      // One establishment row per contract makes six, the count a save without a branch must leave
      // unchanged. Contract 106 has its row only from 20/05/2024. When a save with a branch writes
      // rows for 01/05/2024, 101 is expected to repeat the 2 and 20 of its earlier row, whereas
      // 106, with no row by that day, is expected to get 1 and 10.
      pl::ExecutarSQLDireto(std::string("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, "
                                        "TIPOADMRAIS, TIPOADMCAGED) VALUES (20, :C, DATE '") +
                                f.local + "', 1, :R, 20)",
                            pl::VarArrayOf({f.contrato, f.tipoRais}));
    }
    // This open allocation of 103 starts inside the tested month. The employee grid is expected to
    // mark it "N" with colour 1, and "Vincular" to pass it over with a message of its own. Because
    // the row is always present, the queries on FUNCOUTRAEMP after a save leave contract 103 out.
    pl::ExecutarSQLDireto("INSERT INTO FUNCOUTRAEMP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOOUTEMP) "
                          "VALUES (20, 103, DATE '2024-05-15', 50)");
  }
  // A run of the allocation screen for May 2024: the items, then the
  // buttons pressed in order, then `depois`; the tree stays in arvore_.
  void Alocacao(const std::vector<std::pair<const char*, std::string>>& itens, const std::vector<std::string>& botoes,
                const std::function<void(pl::TnDMDovodOroza&)>& depois = {}) {
    // Dialog answers are left alone here, unlike in Duplicar. A test that expects a question, such
    // as the confirmation for a date past the planned end of a fixed term, queues the answer
    // before the call and clears it afterwards.
    arvore_ = pl::TnListaMensagem();
    ComTela("TnMoxDPAlocacaoMaoObraCloud", [&](pl::TnDMDovodOroza& tela) {
      tela.CriarForm();
      // A complete, accepted set of parameters for the company seeded by BaseAlocacao. The
      // caller's items follow, so a refusal case changes only the field it is about, for example
      // pCodigoMotivo "9", and a refusal can be put down to that field alone.
      for (const auto& [alias, valor] : std::vector<std::pair<const char*, std::string>>{
               {"pEmpresa", "20"}, {"pDataInicial", "01/05/2024"}, {"pDataFinal", "31/05/2024"},
               {"pCodigoOutEmp", "50"}, {"pCodigoMotivo", "5"}})
        tela.SetControlValues(alias, valor);
      for (const auto& [alias, valor] : itens) tela.SetControlValues(alias, valor);
      // Fills the grids that the buttons work on, and also clears rows still pending in
      // ALOCACAOMAOOBRA for the contracts it covers. The branch case needs contract 105 to stay
      // pending after a refused save, so its second save opens the screen itself and presses
      // "Gravar" without this step.
      tela.Executar();
      // The order is part of the test. "Vincular" moves employees into the pending list and
      // "Gravar" stores that list, so "Gravar" alone on a fresh run is expected to throw "Nenhuma
      // locação informada!". "Desvincular" after "Vincular" returns only ticked rows; with nothing
      // ticked, 101 and 102 remain linked.
      for (const std::string& b : botoes) Pressionar(tela, b);
      // Sees the screen as the last button left it, while the grids still exist; after ComTela
      // returns only the database and the messages are left to check.
      if (depois) depois(tela);
    });
  }
  // Presses a button or action by caption or name, as the host does.
  static void Pressionar(pl::TnDMDovodOroza& tela, const std::string& nome) {
    // The list is kept in a local variable until the button has run, since the pointer found below
    // may refer into it. It is asked for again on each press, so a button that appears after an
    // earlier press can be found.
    const auto botoes = pl::BotoesDaTela(tela);
    const pl::TnBotaoTela* b = pl::ProcurarBotao(botoes, nome);
    // A missing button throws instead of using an ASSERT, which would leave only this method and
    // let the test go on as though the button had been pressed.
    if (b == nullptr) throw pl::Exception("sem o botão " + nome);
    b->Executar();
  }
  // Runs the panel without pressing anything, so the refusals it reports are those raised while
  // the parameters are checked. The result has the form "pFilial: Filial não cadastrada.", and ""
  // when the run is accepted, as with an unknown pClassifOrgan and no branch. Exceptions of other
  // types pass through to the test.
  std::string RecusaAlocacao(const std::vector<std::pair<const char*, std::string>>& itens) {
    try {
      Alocacao(itens, {});
    } catch (const pl::EnParam& e) {
      return std::string(e.Alias()) + ": " + e.what();
    }
    return "";
  }
  // "contract|column|column..." of a grid's rows.
  static std::vector<std::string> LinhasGrade(pl::TnDMDovodOroza& tela, const char* grade,
                                              const std::vector<const char*>& colunas) {
    // The grid name must exist on the form, as it is used without a check. Reading leaves the data
    // set past its last row, so code that edits a row afterwards has to locate it again, as the
    // ticking helper in the last case does.
    pl::TnClientDataSet& ds = *tela.GetForm().Grade(grade)->DataSet();
    std::vector<std::string> r;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      std::string l;
      for (const char* c : colunas) {
        const pl::TField* f = ds.FieldByName(c);
        // The bar is added once the line holds some text, so the first column needs to be one that
        // is never blank; the calls here begin with the contract. A null prints "-", not the
        // "null" used by Valor and Consulta, and date columns are formatted explicitly, which
        // gives "102|-|S|2" and "103|15/05/2024|N|1" from the same column.
        l += (l.empty() ? "" : "|") + (f->IsNull() ? std::string("-")
                                       : f->DataType() == pl::ftDate ? pl::FormatDateTime("dd/mm/yyyy", f->AsDateTime())
                                                                      : f->AsString());
      }
      r.push_back(l);
    }
    return r;
  }
  // Returns the rows of a query in database order, so a query that may give several rows needs an
  // ORDER BY to compare reliably. No rows give an empty vector, whereas a COUNT(*) gives one
  // element such as "6".
  static std::vector<std::string> Consulta(const std::string& sql) {
    auto ds = pl::ExecutarSQL(sql);
    std::vector<std::string> r;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::string l;
      for (int i = 0; i < ds->FieldCount(); ++i) {
        const pl::TField* f = ds->Fields(i);
        // Date fields are formatted and nulls become "null", so a saved allocation without a cost
        // centre reads "101|01/05/2024|31/05/2024|50|5|null". Only the ftDate type is formatted
        // this way; a field reported with another type keeps the text its driver gives.
        l += (i ? "|" : "") + (f->IsNull() ? std::string("null")
                               : f->DataType() == pl::ftDate ? pl::FormatDateTime("dd/mm/yyyy", f->AsDateTime())
                                                              : f->AsString());
      }
      r.push_back(l);
    }
    return r;
  }

  // Dialogs shown during Duplicar as "text#type", in the order they appeared. It grows across
  // calls, so a test that copies more than once compares it after the first copy or clears it in
  // between. Staying empty is a result too: refused and undone copies must not announce success.
  std::vector<std::string> dialogos_;
  // The payment day as the screen left it after the last period run that finished; a run that
  // throws does not change it.
  std::string diaPagamento_;
};

// Invoked with a fixture class that derives from the class above, whose protected helpers the
// bodies call by bare name. The bodies form one logical line joined by backslashes, so notes
// inside need the block form: a line comment would swallow the code after it. Vectors given to
// EXPECT_EQ with commas in their braces are wrapped in parentheses, or the preprocessor would
// split them into extra arguments. Switches for the whole process, such as SetEhCloud, are reset
// by local guards so that later cases start without them.
#define CASOS_CALC_AUTO_PERIFERIA(Fixture)                                                                     \
  TEST_F(Fixture, CopyTakesEveryTableTheUnionOnesIncludedWithItsOwnInitialRow) {                               \
    ConfigCompleta();                                                                                          \
    const std::vector<int> um(TabelasConfig().size(), 1);                                                      \
    ASSERT_EQ(LinhasConfig(1), um);                                                                                  \
    Duplicar({{"pCodigoOrigem", "1"}, {"pCodigoConfig", "2"}, {"pDescricaoConfig", "Folha filial"},            \
              {"pCodigoGrupoProc", "10"}, {"pPastaArquivos", "out/auto"}});                                    \
    EXPECT_EQ(LinhasConfig(2), um);                                                                                  \
    EXPECT_EQ(Valor("SELECT DESCRICAOCONFIG, CODIGOGRUPOPROC, PERFILCALCULO, PASTAARQUIVOS, PASSOSEXECUCAO, "  \
                    "CODIGOEMPRESACFG FROM CFGCALCAUTOINICIAL WHERE CODIGOCONFIG = 2"),                        \
              "Folha filial|10|2|out/auto|" + std::string(kPassosTodos) + ";EXPORTSAL|null");                  \
    EXPECT_EQ(Valor("SELECT TIPOGRCS, ENVIOAUTOFENDO, CFGCALCAUTOSINDICALRR FROM CFGCALCAUTOSINDICAL "         \
                    "WHERE CODIGOCONFIG = 2"),                                                                 \
              "1|1|1;2");                                                                                      \
    EXPECT_EQ(Valor("SELECT PQUEBRA, PQUEBRAPAGINA, PTIPOGRCS FROM CFGCALCAUTORRSINDICAL WHERE CODIGOCONFIG = 2"), \
              "null|1|2");                                                                                     \
    EXPECT_EQ(Valor("SELECT MENSAGEM FROM CFGCALCAUTORRHOLERITE WHERE CODIGOCONFIG = 2"), "Bom mês");           \
    EXPECT_EQ(Valor("SELECT BANCO, GERARSEPFILIAL FROM CFGCALCAUTOEXPORTSAL WHERE CODIGOCONFIG = 2"), "341|1");  \
    EXPECT_EQ(dialogos_, (std::vector<std::string>{"Código duplicado com sucesso! #" +                          \
                                                   std::to_string(pl::mtInformation)}));                       \
    /* a company instead of a group */                                                                         \
    Duplicar({{"pCodigoOrigem", "1"}, {"pCodigoConfig", "3"}, {"pDescricaoConfig", "Só a 2"},                  \
              {"pCodigoEmpresa", "2..4"}, {"pPastaArquivos", "x"}});                                          \
    EXPECT_EQ(Valor("SELECT CODIGOGRUPOPROC, CODIGOEMPRESACFG FROM CFGCALCAUTOINICIAL WHERE CODIGOCONFIG = 3"), \
              "null|2..4");                                                                                    \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, CopyRefusesBadInputAndWritesNothing) {                                                       \
    ConfigCompleta();                                                                                          \
    const std::vector<int> nada(TabelasConfig().size(), 0);                                                    \
    struct TCaso {                                                                                             \
      std::vector<std::pair<const char*, std::string>> itens;                                                  \
      std::string erro;                                                                                        \
    };                                                                                                         \
    const std::vector<TCaso> casos = {                                                                         \
        {{{"pDescricaoConfig", "FOLHA MENSAL DO GRUPO DE DEMONSTRACAO"}, {"pCodigoGrupoProc", "1"}},           \
         "pDescricaoConfig: Já existe uma configuração com essa descrição"},                                   \
        {{{"pDescricaoConfig", "  folha Mensal do grupo de demonstraÇão "}, {"pCodigoGrupoProc", "1"}},       \
         "pDescricaoConfig: Já existe uma configuração com essa descrição"},                                   \
        {{{"pDescricaoConfig", "Nova"}, {"pCodigoGrupoProc", "1"}, {"pCodigoEmpresa", "2"}},                   \
         "pCodigoGrupoProc: Grupo de Processamento e Empresa preenchidos. Informe apenas um dos campos."},     \
        {{{"pDescricaoConfig", "Nova"}, {"pCodigoGrupoProc", " "}, {"pCodigoEmpresa", ""}},                    \
         "pCodigoGrupoProc: Informe o Grupo de Processamento ou Empresa"},                                     \
        {{{"pDescricaoConfig", "Nova"}, {"pCodigoGrupoProc", "1"}, {"pCodigoOrigem", "9"}},                    \
         "pCodigoOrigem: Configuração de origem 9 não encontrada."},                                           \
    };                                                                                                         \
    for (const TCaso& c : casos) {                                                                             \
      std::vector<std::pair<const char*, std::string>> itens = {                                               \
          {"pCodigoOrigem", "1"}, {"pCodigoConfig", "2"}, {"pPastaArquivos", "x"}};                            \
      itens.insert(itens.end(), c.itens.begin(), c.itens.end());                                               \
      dialogos_.clear();                                                                                       \
      EXPECT_EQ(RecusaDuplicar(itens), c.erro);                                                                \
      EXPECT_EQ(LinhasConfig(2), nada) << c.erro;                                                                    \
      EXPECT_TRUE(dialogos_.empty()) << c.erro;                                                                \
    }                                                                                                          \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, CopyOntoATakenCodeUndoesEveryTable) {                                                        \
    ConfigCompleta();                                                                                          \
    /* code 2 is taken only in the last table the copy writes */                                               \
    pl::ExecutarSQLDireto("INSERT INTO CFGCALCAUTORRSINDICAL (CODIGOCONFIG, PTIPOGRCS) VALUES (2, '9')");       \
    EXPECT_ANY_THROW(Duplicar({{"pCodigoOrigem", "1"}, {"pCodigoConfig", "2"}, {"pDescricaoConfig", "Nova"},   \
                               {"pCodigoGrupoProc", "1"}, {"pPastaArquivos", "x"}}));                          \
    std::vector<int> esperado(TabelasConfig().size(), 0);                                                      \
    esperado.back() = 1;                                                                                       \
    EXPECT_EQ(LinhasConfig(2), esperado);                                                                            \
    EXPECT_EQ(Linhas("Erro na duplicaçao ").size(), 1u);                                                       \
    EXPECT_TRUE(dialogos_.empty());                                                                            \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, CloudCopyTakesTheNextFreeCodeAndTheCloudFolder) {                                            \
    ConfigCompleta();                                                                                          \
    pl::ExecutarSQLDireto("INSERT INTO CFGCALCAUTOINICIAL (CODIGOCONFIG, DESCRICAOCONFIG) VALUES (7, 'Outra')");  \
    pl::SetEhCloud(true);                                                                                      \
    struct TFim {                                                                                              \
      ~TFim() { pl::SetEhCloud(false); }                                                                       \
    } fim;                                                                                                     \
    Duplicar({{"pCodigoOrigem", "1"}, {"pCodigoConfig", "2"}, {"pDescricaoConfig", "Nuvem"},                   \
              {"pCodigoGrupoProc", "1"}, {"pPastaArquivos", "/ignorada"}});                                    \
    EXPECT_EQ(LinhasConfig(2), std::vector<int>(TabelasConfig().size(), 0));                                         \
    EXPECT_EQ(LinhasConfig(8), std::vector<int>(TabelasConfig().size(), 1));                                         \
    EXPECT_EQ(Valor("SELECT DESCRICAOCONFIG, PASTAARQUIVOS FROM CFGCALCAUTOINICIAL WHERE CODIGOCONFIG = 8"),    \
              "Nuvem|EhCloud");                                                                                \
    EXPECT_EQ(dialogos_, (std::vector<std::string>{"Código duplicado com sucesso! #" +                          \
                                                   std::to_string(pl::mtWarning)}));                           \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, CloudPeriodsFollowThePreviousCompetence) {                                                   \
    for (int e : {10, 11, 12, 13}) Empresa(e);                                                                 \
    Empresa(14, 2); /* no establishment 1 */                                                                   \
    Periodo(11, 4, 8, 2030, 4);  /* latest competence with another type only */                                \
    Periodo(12, 6, 1, 2030, 3);  /* March */                                                                   \
    Periodo(13, 9, 1, 2030, 6);  /* the month before, paid within the month */                                 \
    pl::ExecutarSQLDireto("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, PGTOFOLHAMENSALADTO) VALUES (13, 1)");    \
    /* May for company 12: the gap is warned and nothing is created */                                         \
    CriarPeriodosCloud("1", "05/2030", "12");                                                                  \
    EXPECT_EQ(PeriodosTipo(12, 1).size(), 1u);                                                                 \
    EXPECT_EQ(Linhas("Não Teve Criação de Período de Cálculo - 05/2030, Pois à "     \
                                               "Competência Anterior Não Está Criada.").size(), 1u);           \
    CriarPeriodosCloud("1", "04/2030", "12");                                                                  \
    EXPECT_EQ(PeriodosTipo(12, 1).back(), "7|01/04/2030|01/04/2030|30/04/2030|06/05/2030|06/05/2030");         \
    for (const char* c : {"04/2030", "02/2030"}) {                                                             \
      CriarPeriodosCloud("1", c, "12");                                                                        \
      EXPECT_EQ(PeriodosTipo(12, 1).size(), 2u) << c;                                                          \
      EXPECT_EQ(Linhas("Já Existe Período de Cálculo Criado! - " + std::string(c, 7) + \
                                                 ".").size(), 1u) << c;                                        \
    }                                                                                                          \
    /* no company and group 0: every company with establishment 1 */                                           \
    CriarPeriodosCloud("1", "07/2030", "");                                                                    \
    EXPECT_EQ(PeriodosTipo(10, 1), (std::vector<std::string>{"1|01/07/2030|01/07/2030|31/07/2030|06/08/2030|06/08/2030"})); \
    EXPECT_EQ(PeriodosTipo(11, 1), (std::vector<std::string>{"5|01/07/2030|01/07/2030|31/07/2030|06/08/2030|06/08/2030"})); \
    EXPECT_EQ(PeriodosTipo(13, 1).back(), "10|01/07/2030|01/07/2030|31/07/2030|31/07/2030|31/07/2030");        \
    EXPECT_TRUE(PeriodosTipo(14, 1).empty());                                                                  \
    EXPECT_EQ(PeriodosTipo(12, 1).size(), 2u); /* April, then a gap */                                         \
    EXPECT_EQ(Periodos(1, 1) + Periodos(2, 1), 2); /* the demo companies kept theirs */                        \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, CloudPeriodPaymentOnTheFifthWorkingDayCountsTheEstablishmentsHolidays) {                     \
    /* the demo's holiday table 1 on establishment 1; company 13 without a table */                           \
    for (int e : {10, 11, 12, 13}) {                                                                           \
      Empresa(e);                                                                                              \
      if (e != 13)                                                                                             \
        pl::ExecutarSQLDireto("INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, CODIGOTABFERESCALA) "      \
                              "VALUES (:E, 1, 1)", pl::Variant(e));                                            \
    }                                                                                                          \
    CriarPeriodosCloud("1", "12/2025", "10");                                                                  \
    CriarPeriodosCloud("1", "03/2026", "11");                                                                  \
    CriarPeriodosCloud("1", "04/2026", "12");                                                                  \
    CriarPeriodosCloud("1", "12/2025", "13");                                                                  \
    /* 01/01, 03/04 (Good Friday) and 01/05 are not working days; without a table only Sundays */             \
    EXPECT_EQ(PeriodosTipo(10, 1), (std::vector<std::string>{"1|01/12/2025|01/12/2025|31/12/2025|07/01/2026|07/01/2026"})); \
    EXPECT_EQ(PeriodosTipo(11, 1), (std::vector<std::string>{"1|01/03/2026|01/03/2026|31/03/2026|07/04/2026|07/04/2026"})); \
    EXPECT_EQ(PeriodosTipo(12, 1), (std::vector<std::string>{"1|01/04/2026|01/04/2026|30/04/2026|07/05/2026|07/05/2026"})); \
    EXPECT_EQ(PeriodosTipo(13, 1), (std::vector<std::string>{"1|01/12/2025|01/12/2025|31/12/2025|06/01/2026|06/01/2026"})); \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, CloudPeriodPaymentDateFromTheParameters) {                                                   \
    Empresa(10);                                                                                               \
    CriarPeriodosCloud("20", "02/2030", "10", "15/02/2030");                                                   \
    EXPECT_EQ(PeriodosTipo(10, 20), (std::vector<std::string>{"1|01/02/2030|01/02/2030|28/02/2030|15/02/2030|15/02/2030"})); \
    pl::SetEhExecutorJobs(true);                                                                               \
    struct TFim {                                                                                              \
      ~TFim() { pl::SetEhExecutorJobs(false); }                                                                \
    } fim;                                                                                                     \
    CriarPeriodosCloud("21", "02/2030", "10", "15/02/2030", "31");                                             \
    EXPECT_EQ(PeriodosTipo(10, 21), (std::vector<std::string>{"2|01/02/2030|01/02/2030|28/02/2030|28/02/2030|28/02/2030"})); \
    EXPECT_EQ(diaPagamento_, "28");                                                                            \
    /* Without the day the advance would be paid on none: refused, no row. */                                  \
    try {                                                                                                      \
      CriarPeriodosCloud("8", "02/2030", "10", "", "");                                                        \
      ADD_FAILURE() << "sem o dia de pagamento";                                                               \
    } catch (const pl::EnParam& e) {                                                                           \
      EXPECT_EQ(std::string(e.what()), "Parâmetro 'Data de Pagamento' requerido.");                            \
      EXPECT_EQ(e.Alias(), "pDiaPagamento");                                                                   \
    }                                                                                                          \
    EXPECT_TRUE(PeriodosTipo(10, 8).empty());                                                                  \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, CloudPeriodsRefusedTypesAndAllOrNothing) {                                                   \
    for (int e : {10, 11}) Empresa(e);                                                                         \
    for (const char* t : {"5", "6", "7", "9", "80"}) {                                                         \
      try {                                                                                                    \
        CriarPeriodosCloud(t, "07/2030", "10..11");                                                            \
        ADD_FAILURE() << t;                                                                                    \
      } catch (const pl::EnParam& e) {                                                                         \
        EXPECT_EQ(std::string(e.what()), "Tipo de calculo inválido para essa rotina. Revise!");                \
        EXPECT_EQ(e.Alias(), "pCodigoTipoCalc");                                                               \
      }                                                                                                        \
    }                                                                                                          \
    EXPECT_THROW(CriarPeriodosCloud("1", "13/2030", "10..11"), pl::EnParam);                                   \
    EXPECT_TRUE(PeriodosTipo(10, 1).empty());                                                                  \
    /* the second company's period is refused: the first one is not kept */                                    \
    pl::ExecutarSQLDireto("ALTER TABLE PERIODOCALCULO ADD CONSTRAINT CK_TESTE_PERIODO CHECK (CODIGOEMPRESA <> 11)"); \
    EXPECT_ANY_THROW(CriarPeriodosCloud("1", "07/2030", "10..11"));                                            \
    EXPECT_TRUE(PeriodosTipo(10, 1).empty());                                                                  \
    EXPECT_EQ(Linhas("Criação de Período de Cálculo - 07/2030").size(), 1u);         \
  }                                                                                                               \
  TEST_F(Fixture, CloudPeriodsRunFromTheHostAreCommittedOrSayWhyNot) {                                        \
    /* demo company 1: type 1 up to 07/2025, later competences of other types only */                          \
    const struct {                                                                                             \
      const char* compet;                                                                                      \
      const char* aviso;                                                                                       \
      std::size_t periodos;                                                                                    \
    } casos[] = {                                                                                              \
        {"07/2025", "Já Existe Período de Cálculo Criado! - 07/2025.", 3},                                     \
        {"05/2025", "Já Existe Período de Cálculo Criado! - 05/2025.", 3},                                     \
        {"10/2025", "Não Teve Criação de Período de Cálculo - 10/2025, Pois à Competência Anterior Não Está Criada.", 3}, \
        {"08/2025", "Criação de Período de Cálculo - 08/2025", 4},                                             \
        {"08/2025", "Já Existe Período de Cálculo Criado! - 08/2025.", 4},                                     \
    };                                                                                                         \
    for (const auto& c : casos) {                                                                              \
      const pl::TnResultadoExecucao r = pl::ExecutarTela(                                                      \
          {"TnMoxDPCriarPeriodoCalculoCloud", {{"pCodigoTipoCalc", "1"}, {"pCompetencia", c.compet}, {"pEmpresas", "1"}}}); \
      EXPECT_EQ(r.Codigo, pl::csConcluido) << c.compet << " " << r.Mensagem;                                   \
      arvore_ = r.Arvore;                                                                                      \
      EXPECT_EQ(Linhas(c.aviso).size(), 1u) << c.compet;                                                       \
      /* nothing is left open: what was confirmed is stored */                                                 \
      EXPECT_FALSE(pl::nDMConexao()->EmTransacao()) << c.compet;                                               \
      EXPECT_EQ(PeriodosTipo(1, 1).size(), c.periodos) << c.compet;                                            \
    }                                                                                                          \
    EXPECT_EQ(PeriodosTipo(1, 1).back(), "13|01/08/2025|01/08/2025|31/08/2025|05/09/2025|05/09/2025");         \
    EXPECT_EQ(PeriodosTipo(2, 1).size(), 3u);                                                                  \
  }                                                                                                            \
  TEST_F(Fixture, IdeDmDevSuggestionsKeepOrReplaceAndSaveAsOneBatch) {                                         \
    BaseIdeDmDev();                                                                                            \
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALIDEDMDEVS1210 (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, "  \
                          "IDEDMDEVMENSAL, IDEDMDEVRESCISAO) VALUES (7, 1235, 1, 'GUARDADO', 'R-GUARDADO')");  \
    const std::vector<std::pair<const char*, std::string>> mascaras = {                                        \
        {"pMascaraIdeDmDevMensal", " @codigoempresa(4)-@CODIGOFUNCCONTR "},                                    \
        {"pMascaraIdeDmDevResc", "resc@MATRICULAESOCIAL(5)"}};                                                 \
    EXPECT_EQ(IdeDmDev(mascaras), (std::vector<std::string>{"1234|0007-1234|RESCm1234(5)", "1235|0007-1235|-",  \
                                                            "1236|0007-1236|-"}));                             \
    /* widths read up to ")"; a width that is not a number gives the plain code */                           \
    const std::vector<std::pair<std::string, std::string>> larguras = {                                        \
        {"DM@CODIGOFUNCCONTR(10)", "DM0000001234"}, {"DM@CODIGOFUNCCONTR(6)", "DM001234"},                     \
        {"DM@CODIGOFUNCCONTR(X)", "DM1234(X)"},     {"DM@CODIGOFUNCCONTR(0)", "DM1234(0)"},                    \
        {"@CODIGOEMPRESA-@CODIGOFUNCCONTR", "7-1234"}};                                                        \
    for (const auto& [mascara, esperado] : larguras)                                                           \
      EXPECT_EQ(IdeDmDev({{"pMascaraIdeDmDevMensal", mascara}}, {}).front(), "1234|" + esperado + "|") << mascara; \
    auto trazer = mascaras;                                                                                    \
    trazer.push_back({"pRegistrosExistentes", "2"});                                                           \
    EXPECT_EQ(IdeDmDev(trazer), (std::vector<std::string>{"1234|0007-1234|RESCm1234(5)",                       \
                                                          "1235|GUARDADO|R-GUARDADO", "1236|0007-1236|-"}));   \
    /* one employee only, saved: the stored row is replaced */                                                 \
    auto um = mascaras;                                                                                        \
    um.push_back({"pCodigoFuncContr", "1235..1236"});                                                          \
    IdeDmDev(um, [](pl::TnDMDovodOroza& tela) {                                                                \
      pl::TnGradeTela* g = tela.GetForm().Grade("nClientDataSet");                                             \
      ASSERT_TRUE(g->Localizar({7, 1236, 1}));                                                                 \
      g->Editar();                                                                                             \
      g->DefinirTexto("IDEDMDEVMENSAL", "EDITADO");                                                            \
      g->Gravar();                                                                                             \
      tela.npqDovodOroza->ExecutarAction("ActSalvarCloud");                                                    \
    });                                                                                                        \
    EXPECT_EQ(IdeDmDevGravados(), (std::vector<std::string>{"1235|0007-1235|-", "1236|EDITADO|-"}));           \
    EXPECT_EQ(Linhas("Registros Gravados com Sucesso.").size(), 1u);                                           \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, IdeDmDevSaveFailingOnARowKeepsNothing) {                                                     \
    BaseIdeDmDev();                                                                                            \
    EXPECT_ANY_THROW(IdeDmDev({{"pMascaraIdeDmDevMensal", "@CODIGOFUNCCONTR"}}, [](pl::TnDMDovodOroza& tela) {  \
      /* the last contract's insert is refused */                                                              \
      pl::ExecutarSQLDireto("ALTER TABLE ESOCIALIDEDMDEVS1210 ADD CONSTRAINT CK_TESTE_IDE CHECK "              \
                            "(CODIGOFUNCCONTR <> 1236)");                                                      \
      tela.npqDovodOroza->ExecutarAction("ActSalvarProcesso");                                                 \
    }));                                                                                                       \
    EXPECT_TRUE(IdeDmDevGravados().empty());                                                                   \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, IdeDmDevRefusedByTheEventsAlreadyThere) {                                                    \
    BaseIdeDmDev();                                                                                            \
    EventoESocial("ESOCIALDADOSS1210", 900, "2030-06-01", "00000012350");                                      \
    EventoESocial("ESOCIALDADOSS1210", 901, "2030-05-01", "00000012360"); /* another competence */             \
    /* a width of two digits pads to that width */                                                           \
    EXPECT_EQ(IdeDmDev({{"pMascaraIdeDmDevMensal", "F@CODIGOFUNCCONTR(12)"}}),                                  \
              (std::vector<std::string>{"1234|F000000001234|", "1236|F000000001236|-"}));                     \
    EXPECT_EQ(Linhas("O funcionário 1235 já possui evento S-1210 na competência do pagamento. Não será "       \
                     "possível editar o IdeDmDev.").size(), 1u);                                               \
    EventoESocial("ESOCIALDADOSS1200", 902, "2030-05-01", "00000012340");                                      \
    EXPECT_TRUE(IdeDmDev({{"pMascaraIdeDmDevMensal", "X"}}).empty());                                          \
    EXPECT_EQ(Linhas("Existem eventos S-1200 na competência do período de cálculo informado. Não será "         \
                     "possível executar o processo.").size(), 1u);                                             \
  }                                                                                                               \
  TEST_F(Fixture, AllocationPanelRefusesBadInput) {                                                            \
    BaseAlocacao();                                                                                            \
    const std::vector<std::pair<std::vector<std::pair<const char*, std::string>>, std::string>> casos = {     \
        {{{"pDataInicial", "01/06/2024"}}, "pDataInicial: Data Inicial não pode ser maior que a Data Final."},  \
        {{{"pCodigoOutEmp", "51"}}, "pCodigoOutEmp: Tipo da Outra Empresa Inválida para Tomador de Serviço!"},  \
        {{{"pCodigoMotivo", "9"}}, "pCodigoMotivo: Motivo não cadastrado."},                                   \
        {{{"pFilial", "9"}}, "pFilial: Filial não cadastrada."},                                               \
        {{{"pFilial", "1"}, {"pClassifOrgan", "9.9"}}, "pClassifOrgan: Organograma não cadastrado."},          \
        {{{"pClassifOrgan", "9.9"}}, ""}, /* without a branch it is accepted */                               \
    };                                                                                                         \
    for (const auto& [itens, erro] : casos) EXPECT_EQ(RecusaAlocacao(itens), erro);                            \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, AllocationListsTheEmployeesWithTheirColoursAndTheTemporaryRule) {                            \
    BaseAlocacao();                                                                                            \
    Alocacao({}, {}, [](pl::TnDMDovodOroza& tela) {                                                            \
      EXPECT_EQ(LinhasGrade(tela, "cdsFuncionario",                                                            \
                            {"CODIGOFUNCCONTRATO", "ULTIMALOCACAO", "FUNCNUNCAALOCADO", "CONTROLACORLINHAGRID"}), \
                (std::vector<std::string>{"101|01/01/2020|S|0", "102|-|S|2", "103|15/05/2024|N|1",            \
                                          "104|23/04/2024|S|0", "105|01/01/2024|S|0", "106|01/01/2020|S|0"})); \
    });                                                                                                        \
    /* the taker of establishment 1's registration: 104 left out and named */                                  \
    Alocacao({{"pCodigoOutEmp", "52"}}, {}, [](pl::TnDMDovodOroza& tela) {                                     \
      EXPECT_EQ(LinhasGrade(tela, "cdsFuncionario", {"CODIGOFUNCCONTRATO"}),                                   \
                (std::vector<std::string>{"101", "102", "103", "105", "106"}));                                \
    });                                                                                                        \
    EXPECT_EQ(Linhas("Funcionário: 104 - Func 104.").size(), 1u);                                              \
    EXPECT_EQ(Linhas("Os funcionários com categoria do eSocial 106").size(), 1u);                              \
    /* environment kind 2: the cut date a year earlier takes 105 out as well */                               \
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE) "                 \
                          "VALUES (20, DATE '2018-01-01', 2)");                                                \
    Alocacao({{"pCodigoOutEmp", "52"}}, {}, [](pl::TnDMDovodOroza& tela) {                                     \
      EXPECT_EQ(LinhasGrade(tela, "cdsFuncionario", {"CODIGOFUNCCONTRATO"}),                                   \
                (std::vector<std::string>{"101", "102", "103", "106"}));                                       \
    });                                                                                                        \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, AllocationLinksUnlinksAndSavesWithoutABranch) {                                              \
    BaseAlocacao();                                                                                            \
    Alocacao({{"pCodigoFuncContr", "101..103"}}, {"Vincular", "Desvincular"}, [&](pl::TnDMDovodOroza& tela) {  \
      EXPECT_EQ(LinhasGrade(tela, "cdsLocacao", {"CODIGOFUNCCONTR", "DATATRANSF", "DESCRMOTIVO", "NOMEOUTAEMP"}), \
                (std::vector<std::string>{"101|01/05/2024|Alocação|Tomador", "102|10/05/2024|Alocação|Tomador"})); \
      EXPECT_EQ(LinhasGrade(tela, "cdsFuncionario", {"CODIGOFUNCCONTRATO"}), (std::vector<std::string>{"103"})); \
    });                                                                                                        \
    EXPECT_EQ(Linhas("Funcionário: 103 - Func 103 sem o S-2299 processado.").size(), 1u);                      \
    EXPECT_EQ(Linhas("Funcionário: 102 - Func 102.").size(), 1u);                                              \
    EXPECT_EQ(Linhas("Nenhum funcionário marcado: vinculados todos os funcionários listados.").size(), 1u);    \
    EXPECT_EQ(Consulta("SELECT CODIGOFUNCCONTR FROM ALOCACAOMAOOBRA ORDER BY 1"),                              \
              (std::vector<std::string>{"101", "102"}));                                                       \
    /* a new panel run clears the pending rows of its contracts; "Gravar" without any */                      \
    try {                                                                                                      \
      Alocacao({{"pCodigoFuncContr", "101..103"}}, {"Gravar"});                                                \
      ADD_FAILURE() << "esperava a recusa";                                                                    \
    } catch (const std::exception& e) {                                                                        \
      EXPECT_EQ(std::string(e.what()), "Nenhuma locação informada!");                                          \
    }                                                                                                          \
    Alocacao({{"pCodigoFuncContr", "101..102"}}, {"Vincular", "Gravar"});                                      \
    EXPECT_EQ(Consulta("SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, CODIGOOUTEMP, CODIGOMOTIVO, "          \
                       "CODIGOCENTROCUSTO FROM FUNCOUTRAEMP WHERE CODIGOEMPRESA = 20 AND CODIGOFUNCCONTR <> 103 "  \
                       "ORDER BY 1"),                                                                          \
              (std::vector<std::string>{"101|01/05/2024|31/05/2024|50|5|null",                                \
                                        "102|10/05/2024|31/05/2024|50|5|null"}));                             \
    EXPECT_EQ(Consulta("SELECT COUNT(*) FROM FUNCLOCAL WHERE CODIGOEMPRESA = 20"), (std::vector<std::string>{"6"})); \
    EXPECT_EQ(Linhas("Processo executado com sucesso!").size(), 1u);                                           \
    EXPECT_TRUE(Consulta("SELECT CODIGOFUNCCONTR FROM ALOCACAOMAOOBRA").empty());                              \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, AllocationAfterAFixedTermContractsPlannedEnd) {                                              \
    BaseAlocacao();                                                                                            \
    /* 101 has a 30-day fixed term from 01/01/2020: May 2024 is after its planned end */                       \
    pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DIACONTREXP = 30 WHERE CODIGOFUNCCONTR = 101");             \
    Alocacao({{"pCodigoFuncContr", "101..102"}}, {});                                                          \
    EXPECT_EQ(Linhas("Funcionário(s) com Data Inicial informada posterior à data de término.").size(), 1u);    \
    EXPECT_EQ(Linhas("A Data Inicial informada é posterior à data de término prevista para o contrato 101.").size(), 1u);\
    EXPECT_TRUE(                                                                                               \
        Linhas("A Data Inicial informada é posterior à data de término prevista para o contrato 102.").empty());  \
    /* the save asks first; "Não" writes nothing */                                                            \
    pl::TnRespostasDialogo::Instancia().Adicionar("Confirma a inclusão", "Não");                               \
    Alocacao({{"pCodigoFuncContr", "101"}}, {"Vincular", "Gravar"});                                           \
    pl::TnRespostasDialogo::Instancia().Limpar();                                                              \
    EXPECT_TRUE(Consulta("SELECT CODIGOFUNCCONTR FROM FUNCOUTRAEMP WHERE CODIGOFUNCCONTR = 101").empty());     \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, AllocationWithABranchKeepsEachEmployeesTwoRowsTogether) {                                    \
    BaseAlocacao();                                                                                            \
    /* the allocation of 105 is refused after its branch row was written */                                    \
    pl::ExecutarSQLDireto("ALTER TABLE FUNCOUTRAEMP ADD CONSTRAINT CK_TESTE_ALOC CHECK (CODIGOFUNCCONTR <> 105)"); \
    /* managerial apportionment on: the taker's default cost centre is forced into the panel */               \
    pl::ExecutarSQLDireto("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, RATEIOGERENCIAL) VALUES (20, '1')");      \
    pl::ExecutarSQLDireto("UPDATE OUTRAEMPEMP SET CENTROCUSTOPADRAO = 700 WHERE CODIGOOUTEMP = 50");           \
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "20");                                                    \
    Alocacao({{"pCodigoFuncContr", "101;105;106"}, {"pFilial", "1"}},                                          \
             {"Vincular", "Gravar"});                                                                          \
    EXPECT_EQ(Consulta("SELECT CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, TIPOADMRAIS, TIPOADMCAGED, TIPOTRANSF, " \
                       "INDICATADM, TIPOADM FROM FUNCLOCAL WHERE CODIGOEMPRESA = 20 AND DATATRANSF = DATE '2024-05-01' "      \
                       "ORDER BY 1"),                                                                          \
              (std::vector<std::string>{"101|01/05/2024|1|2|20|2|1|1", "106|01/05/2024|1|1|10|1|1|1"}));       \
    EXPECT_EQ(Consulta("SELECT CODIGOFUNCCONTR, CODIGOCENTROCUSTO FROM FUNCOUTRAEMP WHERE CODIGOEMPRESA = 20 " \
                       "AND CODIGOFUNCCONTR <> 103 ORDER BY 1"),                                               \
              (std::vector<std::string>{"101|700", "106|700"}));                                              \
    EXPECT_EQ(Consulta("SELECT CODIGOFUNCCONTR FROM ALOCACAOMAOOBRA"), (std::vector<std::string>{"105"}));     \
    EXPECT_TRUE(Linhas("Processo executado com sucesso!").empty());                                            \
    /* the constraint lifted, the next save stores 105 without a duplicate branch row */                       \
    pl::ExecutarSQLDireto("ALTER TABLE FUNCOUTRAEMP DROP CONSTRAINT CK_TESTE_ALOC");                           \
    arvore_ = pl::TnListaMensagem();                                                                           \
    ComTela("TnMoxDPAlocacaoMaoObraCloud", [&](pl::TnDMDovodOroza& tela) {                                     \
      tela.CriarForm();                                                                                        \
      for (const auto& [alias, valor] : std::vector<std::pair<const char*, std::string>>{                      \
               {"pEmpresa", "20"}, {"pDataInicial", "01/05/2024"}, {"pDataFinal", "31/05/2024"},               \
               {"pCodigoOutEmp", "50"}, {"pCodigoMotivo", "5"}, {"pFilial", "1"}})                             \
        tela.SetControlValues(alias, valor);                                                                   \
      Pressionar(tela, "Gravar");                                                                              \
    });                                                                                                        \
    EXPECT_EQ(Consulta("SELECT COUNT(*) FROM FUNCLOCAL WHERE CODIGOFUNCCONTR = 105 AND DATATRANSF = DATE '2024-05-01'"),       \
              (std::vector<std::string>{"1"}));                                                                \
    EXPECT_TRUE(Consulta("SELECT CODIGOFUNCCONTR FROM ALOCACAOMAOOBRA").empty());                              \
  }                                                                                                               \
  TEST_F(Fixture, AllocationTakesTheTickedRowsAndUnlinksTheTickedOnes) {                                       \
    BaseAlocacao();                                                                                            \
    auto marcar = [](pl::TnDMDovodOroza& tela, const char* grade, int contrato) {                              \
      pl::TnGradeTela* g = tela.GetForm().Grade(grade);                                                        \
      ASSERT_TRUE(g->Localizar({20, contrato}));                                                               \
      g->Editar();                                                                                             \
      g->DefinirTexto("SELECIONADO", "1");                                                                     \
      g->Gravar();                                                                                             \
    };                                                                                                         \
    Alocacao({}, {}, [&](pl::TnDMDovodOroza& tela) {                                                           \
      marcar(tela, "cdsFuncionario", 101);                                                                     \
      marcar(tela, "cdsFuncionario", 106);                                                                     \
      Pressionar(tela, "Vincular");                                                                            \
      EXPECT_EQ(LinhasGrade(tela, "cdsLocacao", {"CODIGOFUNCCONTR"}), (std::vector<std::string>{"101", "106"})); \
      marcar(tela, "cdsLocacao", 106);                                                                         \
      Pressionar(tela, "Desvincular");                                                                         \
      EXPECT_EQ(LinhasGrade(tela, "cdsLocacao", {"CODIGOFUNCCONTR"}), (std::vector<std::string>{"101"}));      \
    });                                                                                                        \
    EXPECT_EQ(Linhas("Vinculados os funcionários marcados.").size(), 1u);                                     \
    EXPECT_EQ(Consulta("SELECT CODIGOFUNCCONTR FROM ALOCACAOMAOOBRA"), (std::vector<std::string>{"101"}));     \
  }

}  // namespace teste_calcauto
