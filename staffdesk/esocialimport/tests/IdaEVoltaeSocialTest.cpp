// Export, import, export: a small payroll (the June payroll and the July
// salary advance of two workers, with an earning by days, a discount, an
// informative base and a rate, and the termination of one of them at the
// end of July with a paid notice, his June net paid in two instalments, in
// July and in August) recorded by the system's own eSocial
// writers (S-1010, S-1200, S-1210, S-1299, S-2299), each file checked
// against the official schema; the payroll's results removed; the folder
// imported by the execution step, the rubric without incidences related
// through the relation page (the termination motive by the one dismissal
// cause that maps it), the remunerations, closings and termination
// persisted; the restored events, references, periods, enrolments,
// payments and termination equal the original ones, and the writers give the same files
// again (the Id aside). The termination's amounts travel once the S-2299
// writer sends them; then they are compared too.
//
// The items carry no hour event: the writer's qtdRubr for hours is being
// changed to hours (the import reads hours), and an hour reference would
// tell the two writers apart; the hour reading has cases of its own.
#include <map>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialEventos.h"
#include "platform/ledger/eSocialGravacao.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/ledger/eSocialXmlPeriodicos.h"
#include "platform/ledger/eSocialXmlTabelas.h"
#include "platform/screens/Execucao.h"
#include "staffdesk/esocialimport/periodic/nMoxeSocialEventoS1200.h"
#include "staffdesk/esocialimport/periodic/nMoxeSocialEventoS1210.h"
#include "staffdesk/esocialimport/periodic/nMoxeSocialEventoS1299.h"
#include "staffdesk/esocialimport/readers/nMoxeSocialEventoS1010.h"
#include "staffdesk/esocialimport/readers/nMoxeSocialEventoS2299.h"
#include "staffdesk/esocialimport/tests/FixtureLeitoreseSocial.h"

namespace {

using namespace esimp;
using Op = pl::TneSocialTipoOperacao;

const char* const kCpfs[] = {"52998224725", "11144477735"};

class IdaEVoltaeSocial : public FixtureLeitoreseSocial {
 protected:
  void SetUp() override {
    FixtureLeitoreseSocial::SetUp();
    if (IsSkipped()) return;
    pl::RegistrarMontadoresXMLTabelaseSocial();
    pl::RegistrarMontadoresXMLPeriodicoseSocial();
    staffdesk::RegistrarLeitoresS1010();
    staffdesk::RegistrarLeitoresS1200();
    staffdesk::RegistrarLeitoresS1210();
    staffdesk::RegistrarLeitoresS1299();
    staffdesk::RegistrarLeitoresS2299();
    for (const char* sql : {
             "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO, VERSAOLEIAUTEESOCIAL, "
             "MATRIZ) VALUES (1, DATE '2020-01-01', 2, 1, 12, '1')",
             "UPDATE ESTAB SET NOMEESTAB = 'Matriz', TIPOINSCR = 1 WHERE CODIGOEMPRESA = 1",
             "INSERT INTO CFGESTABMOXLOTACAO (CODIGOEMPRESA, CODIGOESTAB, COMPETINICIAL, CODIGOLOTACAO) VALUES (1, 1, "
             "DATE '2020-01-01', 10)",
             "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, VINCULO) VALUES (1, 'Empregado', 1)",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC) VALUES (1, 'Ana Lima', "
             "'52998224725', DATE '1990-05-17')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC) VALUES (2, 'Bruno Reis', "
             "'11144477735', DATE '1988-01-02')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "CATEGESOCIAL, MATRICULAESOCIAL) VALUES (1, 10, 1, 1, DATE '2019-03-01', 101, 'M1')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "CATEGESOCIAL, MATRICULAESOCIAL) VALUES (1, 20, 2, 1, DATE '2020-03-01', 101, 'M2')",
             "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, 10, DATE "
             "'2019-03-01', 1)",
             "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, 20, DATE "
             "'2020-03-01', 1)",
             // Both bonds admitted in eSocial (a processed S-2200), as their remuneration requires.
             "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, EVENTO, STATUS, DATA) "
             "VALUES (1, 9001010, 1, 'S-2200', 8, DATE '2019-03-01')",
             "INSERT INTO ESOCIALDADOSS2200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES (1, 9001010, "
             "10)",
             "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, EVENTO, STATUS, DATA) "
             "VALUES (1, 9001020, 1, 'S-2200', 8, DATE '2020-03-01')",
             "INSERT INTO ESOCIALDADOSS2200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES (1, 9001020, "
             "20)",
             // The June payroll (paid on 4 July) and the July advance (on the 20th), as a fresh demo
             // database holds them before any calculation.
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
             "DATAFINALFOLHA, DATAPGTO, SEQ, POSSUIPARCELAMENTO) VALUES (1, 2, 1, DATE '2025-06-01', DATE "
             "'2025-06-01', DATE '2025-06-30', DATE '2025-07-04', 1, '0')",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
             "DATAFINALFOLHA, DATAPGTO, SEQ, POSSUIPARCELAMENTO) VALUES (1, 3, 8, DATE '2025-07-01', DATE "
             "'2025-07-01', DATE '2025-07-31', DATE '2025-07-20', 1, '0')",
         })
      pl::ExecutarSQLDireto(sql);
    // Events: salary by days, the advance as a rate of the salary (nature
    // 1099, as the demo's), the INSS discount, an informative base without
    // PIS/PASEP incidence (never related automatically).
    Evento(1, "Salário", 1, 1000, 4, "11", "11", "11", "11");
    Evento(100, "Adiantamento Salarial", 1, 1099, 3, "00", "9", "00", "00");
    Evento(800, "INSS", 3, 9201, 4, "31", "9", "00", "00");
    Evento(810, "Base FGTS", 4, 9908, 2, "00", "9", "11", nullptr);
    for (const auto& [contrato, periodo] : std::vector<std::pair<int, int>>{{10, 2}, {20, 2}, {10, 3}, {20, 3}})
      pl::ExecutarSQLDireto("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, "
                            "GERARESOCIAL) VALUES (1, :C, :P, 1)",
                            pl::VarArrayOf({contrato, periodo}));
    Calculado(10, 2, 1, 30, 3000.00);
    Calculado(10, 2, 800, 0, 270.00);
    Calculado(10, 2, 810, 0, 3000.00);
    Calculado(20, 2, 1, 30, 2000.55);
    Calculado(20, 2, 800, 0, 160.04);
    Calculado(10, 3, 100, 40, 1200.00);
    Calculado(20, 3, 100, 40, 800.22);
    // Bruno's June net paid in two instalments, on the payroll's date and
    // in August: each S-1210 pays its own.
    pl::ExecutarSQLDireto("INSERT INTO FUNCPERCALCULOPGTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATAPGTO, "
                          "VALORLIQUIDO) VALUES (1, 20, 2, DATE '2025-07-04', 1000.00)");
    pl::ExecutarSQLDireto("INSERT INTO FUNCPERCALCULOPGTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATAPGTO, "
                          "VALORLIQUIDO) VALUES (1, 20, 2, DATE '2025-08-05', 840.51)");
    // Bruno dismissed without cause on 31/07/2025, the notice paid: 30 days
    // and 3 more by his years of service, to 02/09/2025.
    for (const char* sql : {
             "INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, CODIGOMOTIVODESLIG) VALUES (2, 'Sem justa causa', "
             "'02')",
             "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO, "
             "DIASAVISOPREVIO, DIASAVISOPREVIOPROP, AVISOPREVIOPROP, DATAAVISOPREVIO, AVISOPREVIO, CODIGOCAUSA) VALUES "
             "(1, 20, 0, DATE '2025-07-31', DATE '2025-08-08', 1, 30, 3, '1', DATE '2025-07-31', 2, 2)",
             "UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-07-31' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 20",
             "INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, BASEEVENTO, "
             "REFEREVENTO, VALOREVENTO) VALUES (1, 20, 0, 1, 0, 30, 2000.55)",
             "INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, BASEEVENTO, "
             "REFEREVENTO, VALOREVENTO) VALUES (1, 20, 0, 800, 0, 0, 180.05)",
         })
      pl::ExecutarSQLDireto(sql);
    pl::eSocialMox().AtualizarEmpresas();
  }
  void TearDown() override {
    pl::eSocialMox().AtualizarEmpresas();
    FixtureLeitoreseSocial::TearDown();
  }

  static void Evento(int codigo, const char* nome, int tipo, int natureza, int refer, const char* cp, const char* irrf,
                     const char* fgts, const char* pis) {
    pl::ExecutarSQLDireto(
        "INSERT INTO EVENTO (CODIGOEVENTO, DATAINICIAL, DESCREVENTO, TIPOEVENTO, CODIGOEVENTOESOCIAL, REFEREVENTO, "
        "INCIDESOCIALCP, INCIDESOCIALIRRF, INCIDESOCIALFGTS, CODINCPISPASEP) VALUES (:C, DATE '2000-01-01', :D, :T, "
        ":N, :R, :CP, :IR, :FG, :PIS)",
        pl::VarArrayOf({codigo, nome, tipo, natureza, refer, std::stoi(cp), std::stoi(irrf), std::stoi(fgts),
                        pis ? pl::Variant(std::string(pis)) : pl::Variant::Null()}));
    pl::ExecutarSQLDireto("INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, STATUS) VALUES (1, :C, "
                          "DATE '2000-01-01', 1)",
                          pl::VarArrayOf({codigo}));
  }
  static void Calculado(int contrato, int periodo, int evento, double ref, double valor) {
    pl::ExecutarSQLDireto("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
                          "REFEREVENTO, VALOREVENTO) VALUES (1, :C, :P, :E, :R, :V)",
                          pl::VarArrayOf({contrato, periodo, evento, ref, valor}));
  }
  static std::string XmlDe(std::int64_t codigo) {
    return pl::DescompactarXML(pl::ExecutarSQL("SELECT XML FROM ESOCIALXML WHERE CODIGOESOCIALTRANSACAO = :C",
                                               pl::VarArrayOf({static_cast<long long>(codigo)}))
                                   ->Fields(0)
                                   ->AsString());
  }
  // The documents of the writers, by a name of their own: rubrics, the
  // remunerations of June and July, the July payments, the closings.
  static std::map<std::string, std::string> Exportar(bool tabelas) {
    std::map<std::string, std::string> r;
    const pl::TDateTime junho = pl::EncodeDate(2025, 6, 1), julho = pl::EncodeDate(2025, 7, 1);
    if (tabelas) {
      auto ev = pl::ExecutarSQL("SELECT E.CODIGOEVENTO, E.CODIGOEVENTOESOCIAL, E.DESCREVENTO, X.CODIGOEMPRESA FROM "
                                "EVENTOEMP X JOIN EVENTO E ON E.CODIGOEVENTO = X.CODIGOEVENTO WHERE X.CODIGOEMPRESA = 1 "
                                "ORDER BY E.CODIGOEVENTO");
      for (ev->First(); !ev->Eof(); ev->Next())
        r["S-1010-" + ev->FieldByName("CODIGOEVENTO")->AsString()] =
            XmlDe(pl::eSocialMox().GravarOperacao(*ev, "S-1010", Op::ntoInclusao, junho, "EVENTOS_INICIAIS"));
    }
    for (const pl::TDateTime compet : {junho, julho}) {
      pl::TnMoxeSocialGravarEventoS1200 w("1", compet);
      for (const char* cpf : kCpfs)
        r["S-1200-" + pl::FormatDateTime("yyyy-mm", compet) + "-" + cpf] =
            XmlDe(w.GravarEventoS1200(1, compet, cpf, Op::ntoInclusao, 1));
    }
    pl::TnMoxeSocialGravarEventoS1210 p("1", julho);
    for (const char* cpf : kCpfs)
      r[std::string("S-1210-2025-07-") + cpf] = XmlDe(p.GravarEventoS1210(1, julho, cpf, Op::ntoInclusao));
    // August: Bruno's second instalment of June and his termination.
    const pl::TDateTime agosto = pl::EncodeDate(2025, 8, 1);
    pl::TnMoxeSocialGravarEventoS1210 pa("1", agosto);
    r["S-1210-2025-08-11144477735"] = XmlDe(pa.GravarEventoS1210(1, agosto, kCpfs[1], Op::ntoInclusao));
    r["S-2299-20"] = XmlDe(pl::TnMoxeSocialGravarEventoS2299::GravarEventoS2299(1, 20, 0, pl::EncodeDate(2025, 7, 31),
                                                                              Op::ntoInclusao));
    for (const pl::TDateTime compet : {junho, julho})
      r["S-1299-" + pl::FormatDateTime("yyyy-mm", compet)] =
          XmlDe(pl::TnMoxeSocialGravarEventoS1299::GravarEventoS1299(1, compet, Op::ntoInclusao, 1, 0, 1));
    return r;
  }
  // The document without its Id (the only part that tells two recordings apart).
  static std::string SemId(std::string x) {
    const auto p = x.find(" Id=\"");
    if (p != std::string::npos) x.erase(p, x.find('"', p + 5) - p + 1);
    return x;
  }
  // "type/competence/contract/event=reference|value" of every calculated event.
  static std::string Resultados() {
    std::string r;
    auto ds = pl::ExecutarSQL(
        "SELECT P.CODIGOTIPOCALC, P.COMPET, C.CODIGOFUNCCONTR, C.CODIGOEVENTO, C.REFEREVENTO, C.VALOREVENTO FROM "
        "CALCULOEVENTO C JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = C.CODIGOEMPRESA AND P.CODIGOPERCALCULO = "
        "C.CODIGOPERCALCULO ORDER BY P.COMPET, P.CODIGOTIPOCALC, C.CODIGOFUNCCONTR, C.CODIGOEVENTO");
    for (; !ds->Eof(); ds->Next())
      r += ds->Fields(0)->AsString() + "/" + pl::FormatDateTime("yyyy-mm", ds->Fields(1)->AsDateTime()) + "/" +
           ds->Fields(2)->AsString() + "/" + ds->Fields(3)->AsString() + "=" +
           pl::FormatFloat("0.00", ds->Fields(4)->AsFloat()) + "|" + pl::FormatFloat("0.00", ds->Fields(5)->AsFloat()) +
           " ";
    return r;
  }
  // "period:contract" of every enrolment, and "period:type:competence" of every period.
  static std::string Inscricoes() {
    std::string r;
    auto ds = pl::ExecutarSQL("SELECT CODIGOPERCALCULO, CODIGOFUNCCONTR FROM FUNCPERCALCULO ORDER BY 1, 2");
    for (; !ds->Eof(); ds->Next()) r += ds->Fields(0)->AsString() + ":" + ds->Fields(1)->AsString() + " ";
    auto pc = pl::ExecutarSQL("SELECT CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAPGTO FROM PERIODOCALCULO ORDER BY 1");
    for (; !pc->Eof(); pc->Next())
      r += pc->Fields(0)->AsString() + ":" + pc->Fields(1)->AsString() + ":" +
           pl::FormatDateTime("yyyy-mm-dd", pc->Fields(2)->AsDateTime()) + ":" +
           pl::FormatDateTime("yyyy-mm-dd", pc->Fields(3)->AsDateTime()) + " ";
    return r;
  }
  // The termination as it was sent: date, cause, notice.
  static std::string Rescisao() {
    auto ds = pl::ExecutarSQL("SELECT COMPLEMENTAR, TIPORESCISAO, DATARESC, CODIGOCAUSA, AVISOPREVIO, DATAAVISOPREVIO, "
                              "DIASAVISOPREVIO, DIASAVISOPREVIOPROP FROM RESCISAO WHERE CODIGOEMPRESA = 1 ORDER BY "
                              "CODIGOFUNCCONTR, COMPLEMENTAR");
    std::string r;
    for (; !ds->Eof(); ds->Next()) {
      for (int i = 0; i < 8; ++i)
        r += (ds->Fields(i)->IsNull()                    ? std::string("-")
              : i == 2 || i == 5 ? pl::FormatDateTime("yyyy-mm-dd", ds->Fields(i)->AsDateTime())
                                 : ds->Fields(i)->AsString()) +
             (i < 7 ? "/" : " ");
    }
    return r;
  }
  // "contract/period:date=net" of every payment of the calculations: the
  // instalments of a net paid in parts (FUNCPERCALCULOPGTO), else the whole
  // net (earnings less deductions) on the calculation's payment date.
  static std::string Pagamentos() {
    std::string r;
    auto ds = pl::ExecutarSQL(
        "SELECT FP.CODIGOFUNCCONTR, FP.CODIGOPERCALCULO, G.DATAPGTO, G.VALORLIQUIDO FROM FUNCPERCALCULO FP JOIN "
        "FUNCPERCALCULOPGTO G ON G.CODIGOEMPRESA = FP.CODIGOEMPRESA AND G.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR AND "
        "G.CODIGOPERCALCULO = FP.CODIGOPERCALCULO UNION ALL SELECT FP.CODIGOFUNCCONTR, FP.CODIGOPERCALCULO, "
        "COALESCE(FP.DATAPGTOFOLHA, PC.DATAPGTO), (SELECT SUM(CASE WHEN EV.TIPOEVENTO IN (1, 2) THEN CE.VALOREVENTO "
        "WHEN EV.TIPOEVENTO = 3 THEN -CE.VALOREVENTO ELSE 0 END) FROM CALCULOEVENTO CE JOIN EVENTO EV ON "
        "EV.CODIGOEVENTO = CE.CODIGOEVENTO WHERE CE.CODIGOEMPRESA = FP.CODIGOEMPRESA AND CE.CODIGOFUNCCONTR = "
        "FP.CODIGOFUNCCONTR AND CE.CODIGOPERCALCULO = FP.CODIGOPERCALCULO) FROM FUNCPERCALCULO FP JOIN PERIODOCALCULO "
        "PC ON PC.CODIGOEMPRESA = FP.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = FP.CODIGOPERCALCULO WHERE NOT EXISTS "
        "(SELECT 1 FROM FUNCPERCALCULOPGTO G WHERE G.CODIGOEMPRESA = FP.CODIGOEMPRESA AND G.CODIGOFUNCCONTR = "
        "FP.CODIGOFUNCCONTR AND G.CODIGOPERCALCULO = FP.CODIGOPERCALCULO) ORDER BY 1, 2, 3");
    for (; !ds->Eof(); ds->Next())
      r += ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + ":" +
           pl::FormatDateTime("yyyy-mm-dd", ds->Fields(2)->AsDateTime()) + "=" +
           pl::FormatFloat("0.00", ds->Fields(3)->AsFloat()) + " ";
    return r;
  }
  static std::string EventosRescisao() {
    std::string r;
    auto ds = pl::ExecutarSQL("SELECT COMPLEMENTAR, CODIGOEVENTO, REFEREVENTO, VALOREVENTO FROM RESCISAOEVENTO ORDER BY 1, 2");
    for (; !ds->Eof(); ds->Next())
      r += ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + "=" +
           pl::FormatFloat("0.00", ds->Fields(2)->AsFloat()) + "|" + pl::FormatFloat("0.00", ds->Fields(3)->AsFloat()) +
           " ";
    return r;
  }
  static pl::TnResultadoExecucao Rodar(const std::string& tela,
                                       std::vector<std::pair<std::string, std::string>> valores,
                                       std::vector<std::string> botoes = {}) {
    pl::TnPedidoExecucao p;
    p.Tela = tela;
    p.Valores = std::move(valores);
    p.Botoes = std::move(botoes);
    return pl::ExecutarTela(p);
  }
};

TEST_P(IdaEVoltaeSocial, ExportaImportaEExportaOMesmo) {
  const std::string resultados = Resultados(), inscricoes = Inscricoes(), rescisao = Rescisao(),
                    eventosRescisao = EventosRescisao(), pagamentos = Pagamentos();
  ASSERT_EQ(pagamentos, "10/2:2025-07-04=2730,00 10/3:2025-07-20=1200,00 20/2:2025-07-04=1000,00 "
                        "20/2:2025-08-05=840,51 20/3:2025-07-20=800,22 ");
  ASSERT_EQ(rescisao, "0/1/2025-07-31/2/2/2025-07-31/30/3 ");
  ASSERT_EQ(resultados,
            "1/2025-06/10/1=30,00|3000,00 1/2025-06/10/800=0,00|270,00 1/2025-06/10/810=0,00|3000,00 "
            "1/2025-06/20/1=30,00|2000,55 1/2025-06/20/800=0,00|160,04 8/2025-07/10/100=40,00|1200,00 "
            "8/2025-07/20/100=40,00|800,22 ");
  const auto antes = Exportar(true);
  // Each instalment in the S-1210 of its month, under the June payslip.
  EXPECT_NE(antes.at("S-1210-2025-07-11144477735").find("<dtPgto>2025-07-04</dtPgto><tpPgto>1</tpPgto><perRef>2025-06"
                                                         "</perRef><ideDmDev>2-20</ideDmDev><vrLiq>1000.00</vrLiq>"),
            std::string::npos)
      << antes.at("S-1210-2025-07-11144477735");
  EXPECT_NE(antes.at("S-1210-2025-08-11144477735").find("<dtPgto>2025-08-05</dtPgto><tpPgto>1</tpPgto><perRef>2025-06"
                                                         "</perRef><ideDmDev>2-20</ideDmDev><vrLiq>840.51</vrLiq>"),
            std::string::npos)
      << antes.at("S-1210-2025-08-11144477735");
  const fs::path pasta = pasta_ / "eSocial";
  for (const auto& [nome, xml] : antes) {
    ASSERT_EQ(ErrosXSD(xml, 12), "") << nome << ": " << xml;  // the official S-1.3 schema
    GravarArq(pasta / (nome + ".xml"), xml);
  }

  // A database without the results: the periods stay, as a fresh demo
  // database has them; the transactions of the export go too.
  const bool verbas = antes.at("S-2299-20").find("<verbasResc>") != std::string::npos;
  for (const char* t : {"CALCULOEVENTO", "FUNCPERCALCULOPGTO", "ESOCIALIDEDMDEVS1210", "FUNCPERCALCULO", "RESCISAOEVENTO", "RESCISAO",
                        "ESOCIALDADOSS1200", "ESOCIALDADOSS1210", "ESOCIALDADOSS1299", "ESOCIALDADOSS2299",
                        "ESOCIALXML"})
    pl::ExecutarSQLDireto(std::string("DELETE FROM ") + t);
  // The admissions stay: they were sent before the exported month.
  pl::ExecutarSQLDireto("DELETE FROM ESOCIALTRANSACAO WHERE EVENTO <> 'S-2200'");
  ASSERT_EQ(Resultados(), "");

  // The import: the folder staged, the rubrics related automatically, the
  // one without PIS/PASEP incidence through the relation page.
  auto r = Rodar("TnMoxDPExecImportacaoeSocialXML", {{"pOpcaoImportacao", "1"}, {"pDiretorio", pasta.string()}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << r.Arvore.ParaTexto();
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLRUBRICARELAC"), 4) << r.Arvore.ParaTexto();
  EXPECT_EQ(Texto("SELECT CODRUBR FROM IMPXMLRUBRICARELAC WHERE CODIGOEVENTO IS NULL"), "810");
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLRUBRICARELAC WHERE CODIGOEVENTO = CAST(CODRUBR AS INTEGER)"), 3);
  r = Rodar("TnMoxDPRelacaoRubricaImpXML", {{"pRelacoesRubrica", "810=810"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(r.Arvore.ParaTexto().find("Todos os códigos importados estão relacionados (Rubrica)."), std::string::npos)
      << r.Arvore.ParaTexto();

  // Persisted: no 13th salary staged, so no 13th day is asked. The
  // remuneration and termination screens take the company of the selection.
  pl::SetarValorExternalVar("gCodigoEmpresa", "1");
  r = Rodar("TnMoxDPPersistenciaRemuneracaoImpXML",
            {{"pDiaPagtoDecimoIntegral", ""}, {"pDiaPagtoDecimoAdiantamento", ""}, {"pDiaPagtoAdiantamentoSalario", "20"},
             {"pDiaPagtoPLR", ""}},
            {"Gravar"});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(r.Arvore.ParaTexto().find("Persistência de dados concluída com sucesso!"), std::string::npos)
      << r.Arvore.ParaTexto();
  GravarComSucesso("TnMoxDPPersistenciaFechamentoImpXML");
  EXPECT_EQ(Inteiro("SELECT CODIGOCAUSA FROM IMPXMLCAUSADEMISSAORELAC WHERE MTVDESLIG = '02'"), 2);
  GravarComSucesso("TnMoxDPPersistenciaDesligamentosImpXML");

  // The original termination, not a complement, with its amounts, staged
  // from the S-2299's verbasResc and recorded under the termination.
  EXPECT_EQ(Rescisao(), rescisao);
  EXPECT_TRUE(verbas);
  EXPECT_GT(Inteiro("SELECT COUNT(*) FROM IMPXMLDESLIGDETVERB"), 0);
  // The money totals of the amounts besides, as the calculation records
  // them (the first termination was entered without them).
  EXPECT_EQ(EventosRescisao(), eventosRescisao + "0/5020=0,00|1820,50 0/5021=0,00|2000,55 0/5023=0,00|180,05 ");
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALDADOSS2299 WHERE CODIGOFUNCCONTR = 20 AND COMPLEMENTAR = 0"), 1);

  // The same events, values, references, periods and enrolments.
  EXPECT_EQ(Resultados(), resultados);
  EXPECT_EQ(Inscricoes(), inscricoes);
  // Every payment of the S-1210 recorded under its calculation, on its date.
  EXPECT_EQ(Pagamentos(), pagamentos);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCPERCALCULOPGTO"), 5);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM PERIODOCALCULO"), 2);
  // The imported events known as sent, dated by their competence.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-1200'"), 4);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-1299' AND DATA IN (DATE '2025-06-01', "
                    "DATE '2025-07-01')"),
            2);

  // The S-1210 the payments came in, known as sent too: one per worker and month.
  EXPECT_EQ(
      Inteiro(
          "SELECT COUNT(*) FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1210 D ON D.CODIGOEMPRESA = "
          "T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.EVENTO = 'S-1210' "
          "AND T.STATUS = 8 AND ((D.COMPET = DATE '2025-07-01' AND D.CPFFUNC IN ('52998224725', "
          "'11144477735')) OR (D.COMPET = DATE '2025-08-01' AND D.CPFFUNC = '11144477735'))"),
      3);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-1210'"), 3);

  // Generated again from the restored payroll: eSocial holds each imported
  // remuneration and payment, processed, and a new original of its key
  // would be refused as a duplicate; imported without a receipt, it cannot
  // be rectified either. Nothing is recorded, and the writers name them.
  const int transacoes = Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO");
  const pl::TDateTime julho = pl::EncodeDate(2025, 7, 1), agosto = pl::EncodeDate(2025, 8, 1);
  for (const pl::TDateTime compet : {pl::EncodeDate(2025, 6, 1), julho}) {
    pl::TnMoxeSocialGravarEventoS1200 w("1", compet);
    for (const char* cpf : kCpfs)
      EXPECT_EQ(w.GravarEventoS1200(1, compet, cpf, Op::ntoInclusao, 1), 0) << cpf;
    EXPECT_EQ(w.ProcessadosSemRecibo().size(), 2u);
    EXPECT_TRUE(w.Recusas().empty());
  }
  pl::TnMoxeSocialGravarEventoS1210 p("1", julho);
  for (const char* cpf : kCpfs) EXPECT_EQ(p.GravarEventoS1210(1, julho, cpf, Op::ntoInclusao), 0) << cpf;
  ASSERT_EQ(p.ProcessadosSemRecibo().size(), 2u);
  EXPECT_NE(p.ProcessadosSemRecibo()[0].find("O evento S-1210 do CPF 52998224725 de 07/2025 (transação "),
            std::string::npos)
      << p.ProcessadosSemRecibo()[0];
  pl::TnMoxeSocialGravarEventoS1210 pa("1", agosto);
  EXPECT_EQ(pa.GravarEventoS1210(1, agosto, kCpfs[1], Op::ntoInclusao), 0);
  EXPECT_EQ(pa.ProcessadosSemRecibo().size(), 1u);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), transacoes);
}

INSTANTIATE_TEST_SUITE_P(Firebird, IdaEVoltaeSocial, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, IdaEVoltaeSocial, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
