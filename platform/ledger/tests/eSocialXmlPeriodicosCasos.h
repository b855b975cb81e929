#pragma once
// The periodic events in the published layouts, recorded by the writers
// from a small payroll (a monthly payroll of a worker with two bonds, his
// 13th salary, a vacation month's payment), validated against the official
// schema of each layout version, and their values against the payroll rows.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialEventos.h"
#include "platform/ledger/eSocialReplicarTransferencia.h"
#include "platform/ledger/eSocialExclusao.h"
#include "platform/ledger/eSocialGravacao.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/ledger/eSocialXmlPeriodicos.h"
#include "platform/ledger/tests/ValidarXSDeSocial.h"

namespace pl::teste {

struct XmlPerVersao {
  int Codigo;         // VERSAOLEIAUTEESOCIAL
  const char* Pasta;  // schema folder
};

class XmlPeriodicoseSocial : public ::testing::TestWithParam<std::tuple<TTipoCon, XmlPerVersao>> {
 protected:
  void SetUp() override {
    db_ = TBancoTeste::Novo(std::get<0>(GetParam()));
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    if (PastaXSDeSocial().empty()) GTEST_SKIP() << "esquemas do eSocial não encontrados";
    db_->Abrir();
    SetDataHoraFixa(EncodeDate(2025, 8, 10) + 0.5);
    eSocialMox().AtualizarEmpresas();
    RegistrarMontadoresXMLPeriodicoseSocial();
    Exec("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')");
    ExecutarSQLDireto(
        "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO, VERSAOLEIAUTEESOCIAL, MATRIZ) "
        "VALUES (1, DATE '2020-01-01', 2, 1, :V, '1')",
        VarArrayOf({std::get<1>(GetParam()).Codigo}));
    Exec("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) VALUES (1, 1, 'Matriz', 1, "
         "'11222333000181')");
    Exec("INSERT INTO CFGESTABMOXLOTACAO (CODIGOEMPRESA, CODIGOESTAB, COMPETINICIAL, CODIGOLOTACAO) VALUES (1, 1, DATE "
         "'2020-01-01', 10)");
    Exec("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (1, 'Trabalhador', '52998224725')");
    // Two bonds of one worker.
    for (int c = 1; c <= 2; ++c) {
      ExecutarSQLDireto(
          "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
          "CATEGESOCIAL, MATRICULAESOCIAL) VALUES (1, :C, 1, 1, DATE '2018-02-01', 101, :M)",
          VarArrayOf({c, "MAT-" + std::to_string(c)}));
      ExecutarSQLDireto(
          "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, :C, DATE "
          "'2018-02-01', 1)",
          VarArrayOf({c}));
    }
    // Events: salary and overtime (earnings), INSS (deduction), a base (informative).
    Evento(1, 1, 1001);
    Evento(2, 2, 1002);
    Evento(3, 3, 9201);
    Evento(5001, 1, 0);
    Periodo(1, 1, 2025, 7, EncodeDate(2025, 8, 5));    // monthly July, paid in August
    Periodo(2, 11, 2025, 12, EncodeDate(2025, 12, 20));  // 13th salary
    for (int c = 1; c <= 2; ++c) {
      Calculado(c, 1);
      Calculado(c, 2);
    }
    Item(1, 1, 1, 30, 3000.00);
    Item(1, 1, 2, 10.5, 450.25);
    Item(1, 1, 3, 0, 379.53);
    Item(1, 1, 5001, 0, 3450.25);
    Item(2, 1, 1, 30, 1500.10);
    Item(2, 1, 3, 0, 112.51);
    Item(1, 2, 1, 0, 3000.00);
    Item(2, 2, 1, 0, 1500.10);
    Exec("INSERT INTO FUNCPERCALCULOPGTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATAPGTO, VALORLIQUIDO) "
         "VALUES (1, 1, 1, DATE '2025-08-05', 3070.72)");
    Exec("INSERT INTO ESOCIALIDEDMDEVS1210 (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, IDEDMDEVMENSAL) "
         "VALUES (1, 2, 1, 'FOLHA-2025-07-B')");
    // Both bonds admitted by an S-2200 of their own (processed).
    for (int c = 1; c <= 2; ++c) Admitido(c);
    // The rubrics the payslips name declared to eSocial (a processed S-1010 each).
    for (int r = 1; r <= 3; ++r) RubricaDeclarada(r);
  }
  // A rubric of the company's table (an event, or a self-employed worker's
  // service) declared to eSocial: a processed S-1010.
  static void RubricaDeclarada(int codigo, bool servico = false) {
    const int transacao = 950000 + (servico ? 10000 : 0) + codigo;
    ExecutarSQLDireto(
        "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, DATA, "
        "OPERACAO) VALUES (1, :T, 'S-1010', 8, DATE '2018-02-01', 1)",
        VarArrayOf({transacao}));
    ExecutarSQLDireto(std::string("INSERT INTO ESOCIALDADOSS1010 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ") +
                          (servico ? "CODIGOSERVICO" : "CODIGOEVENTO") + ") VALUES (1, :T, :E)",
                      VarArrayOf({transacao, codigo}));
  }
  static void Admitido(int contrato) {
    ExecutarSQLDireto("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, DATA) "
                      "VALUES (1, :T, 'S-2200', 8, DATE '2018-02-01')",
                      VarArrayOf({900100 + contrato}));
    ExecutarSQLDireto("INSERT INTO ESOCIALDADOSS2200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES "
                      "(1, :T, :C)",
                      VarArrayOf({900100 + contrato, contrato}));
  }
  void TearDown() override {
    SetDataHoraFixa(0);
    LimparExternalVars();
    eSocialMox().AtualizarEmpresas();
    if (!db_) return;
    FecharConexao();
    db_.reset();
  }
  static void Exec(const std::string& sql) { ExecutarSQLDireto(sql); }
  static void Evento(int codigo, int tipo, int rubrica) {
    ExecutarSQLDireto("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOEVENTOESOCIAL) VALUES (:C, "
                      "'Evento', :T, :R)",
                      VarArrayOf({codigo, tipo, rubrica == 0 ? Variant::Null() : Variant(rubrica)}));
  }
  static void Periodo(int codigo, int tipo, int ano, int mes, TDateTime pgto) {
    const TDateTime c = EncodeDate(ano, mes, 1);
    ExecutarSQLDireto(
        "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
        "DATAFINALFOLHA, DATAPGTO) VALUES (1, :P, :T, :C, :C2, :F, :G)",
        VarArrayOf({codigo, tipo, Variant::FromDate(c), Variant::FromDate(c),
                    Variant::FromDate(DateOf(EndOfTheMonth(c))), Variant::FromDate(pgto)}));
  }
  static void Calculado(int contrato, int periodo) {
    ExecutarSQLDireto("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, GERARESOCIAL) "
                      "VALUES (1, :C, :P, 1)",
                      VarArrayOf({contrato, periodo}));
  }
  static void Item(int contrato, int periodo, int evento, double ref, double valor) {
    ExecutarSQLDireto(
        "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, REFEREVENTO, "
        "VALOREVENTO) VALUES (1, :C, :P, :E, :R, :V)",
        VarArrayOf({contrato, periodo, evento, ref, valor}));
  }
  static int Contar(const std::string& sql) { return ExecutarSQL(sql)->Fields(0)->AsInteger(); }
  static std::string XmlDe(std::int64_t codigo) {
    return DescompactarXML(ExecutarSQL("SELECT XML FROM ESOCIALXML WHERE CODIGOESOCIALTRANSACAO = :C",
                                       VarArrayOf({static_cast<long long>(codigo)}))
                               ->Fields(0)
                               ->AsString());
  }
  static std::string Valido(const std::string& xml, const char* elemento) {
    return ValidarXMLeSocial(xml, std::get<1>(GetParam()).Pasta, elemento);
  }
  static std::string Pasta() { return std::get<1>(GetParam()).Pasta; }
  // The values of every occurrence of <tag>.
  static std::vector<std::string> Valores(const std::string& xml, const std::string& tag) {
    std::vector<std::string> r;
    const std::string a = "<" + tag + ">", f = "</" + tag + ">";
    for (auto p = xml.find(a); p != std::string::npos; p = xml.find(a, p + 1)) {
      const auto q = xml.find(f, p);
      r.push_back(xml.substr(p + a.size(), q - p - a.size()));
    }
    return r;
  }

  std::unique_ptr<TBancoTeste> db_;
};

// Monthly and annual S-1200 of a worker with two bonds: valid against the
// schema; one dmDev per bond with its stored or default ideDmDev, category,
// establishment, tax allocation, registration; earnings and deductions as
// items (the informative base left out), the earnings summing to the gross.
TEST_P(XmlPeriodicoseSocial, S1200MensalEAnual) {
  TnMoxeSocialGravarEventoS1200 w("1", EncodeDate(2025, 7, 1));
  w.PrepararIniciaisS1200(1, 0, EncodeDate(2025, 7, 1), "", "", 1);
  const std::int64_t m = w.GravarEventoS1200(1, EncodeDate(2025, 7, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao, 1);
  const std::string xml = XmlDe(m);
  EXPECT_EQ(Valido(xml, "evtRemun"), "") << xml;
  EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/"
                      "evtRemun/" + Pasta() + "\">", 0), 0u) << xml;
  EXPECT_EQ(xml.find("> <"), std::string::npos);
  EXPECT_EQ(Valores(xml, "indApuracao"), std::vector<std::string>{"1"});
  EXPECT_EQ(Valores(xml, "perApur"), std::vector<std::string>{"2025-07"});
  EXPECT_EQ(Valores(xml, "tpAmb"), std::vector<std::string>{"2"});
  EXPECT_EQ(Valores(xml, "cpfTrab"), std::vector<std::string>{"52998224725"});
  EXPECT_EQ(Valores(xml, "ideDmDev"), (std::vector<std::string>{"1-1", "FOLHA-2025-07-B"}));
  EXPECT_EQ(Valores(xml, "matricula"), (std::vector<std::string>{"MAT-1", "MAT-2"}));
  EXPECT_EQ(Valores(xml, "codLotacao"), (std::vector<std::string>{"10", "10"}));
  // the rubric codes are the payroll events' (as the rubric table sends them)
  EXPECT_EQ(Valores(xml, "codRubr"), (std::vector<std::string>{"1", "2", "3", "1", "3"}));
  EXPECT_EQ(Valores(xml, "vrRubr"), (std::vector<std::string>{"3000.00", "450.25", "379.53", "1500.10", "112.51"}));
  EXPECT_EQ(Valores(xml, "qtdRubr"), (std::vector<std::string>{"30.00", "10.50", "30.00"}));
  // employees (1XX) carry their exposure to harmful agents: none registered, grauExp 1
  EXPECT_EQ(Valores(xml, "grauExp"), (std::vector<std::string>{"1", "1"}));
  // the earnings against the recorded gross of the period
  const double bruto = ExecutarSQL("SELECT SUM(CE.VALOREVENTO) FROM CALCULOEVENTO CE JOIN EVENTO E ON E.CODIGOEVENTO = "
                                   "CE.CODIGOEVENTO WHERE CE.CODIGOPERCALCULO = 1 AND E.TIPOEVENTO IN (1, 2) AND "
                                   "CE.CODIGOEVENTO < 5000")
                           ->Fields(0)
                           ->AsFloat();
  EXPECT_NEAR(3000.00 + 450.25 + 1500.10, bruto, 0.001);
  const std::string id = Valores(xml, "nrInsc").at(0);
  EXPECT_EQ(id, "11222333");
  EXPECT_NE(xml.find(" Id=\"ID1112223330000002025081012000000"), std::string::npos) << xml;

  TnMoxeSocialGravarEventoS1200 a("1", EncodeDate(2025, 12, 1));
  const std::int64_t d = a.GravarEventoS1200(1, EncodeDate(2025, 12, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao, 2);
  const std::string x13 = XmlDe(d);
  EXPECT_EQ(Valido(x13, "evtRemun"), "") << x13;
  EXPECT_EQ(Valores(x13, "perApur"), std::vector<std::string>{"2025"});
  EXPECT_EQ(Valores(x13, "indApuracao"), std::vector<std::string>{"2"});
  EXPECT_EQ(Valores(x13, "ideDmDev"), (std::vector<std::string>{"2-1", "2-2"}));
}

// S-1210 of the August payments: one infoPgto per payslip paid in the month,
// the stored net where the payment row holds it, else earnings less
// deductions; the ideDmDev the same as the S-1200's.
TEST_P(XmlPeriodicoseSocial, S1210Pagamentos) {
  TnMoxeSocialGravarEventoS1210 w("1", EncodeDate(2025, 8, 1));
  const std::int64_t p = w.GravarEventoS1210(1, EncodeDate(2025, 8, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao);
  const std::string xml = XmlDe(p);
  EXPECT_EQ(Valido(xml, "evtPgtos"), "") << xml;
  EXPECT_EQ(Valores(xml, "perApur"), std::vector<std::string>{"2025-08"});
  EXPECT_EQ(Valores(xml, "dtPgto"), (std::vector<std::string>{"2025-08-05", "2025-08-05"}));
  EXPECT_EQ(Valores(xml, "perRef"), (std::vector<std::string>{"2025-07", "2025-07"}));
  EXPECT_EQ(Valores(xml, "ideDmDev"), (std::vector<std::string>{"1-1", "FOLHA-2025-07-B"}));
  EXPECT_EQ(Valores(xml, "vrLiq"), (std::vector<std::string>{"3070.72", "1387.59"}));
  EXPECT_EQ(Valores(xml, "indApuracao"), std::vector<std::string>{});
  EXPECT_EQ(Valores(xml, "cpfDep"), std::vector<std::string>{});

  // the dependants deducted from the IRRF in the month (S-1.2 on): one per CPF
  Exec("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, CPFDEPEND) VALUES "
       "(1, 1, 1, 'Filha', DATE '2015-03-04', '111.444.777-35')");
  Exec("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, CPFDEPEND) VALUES "
       "(1, 2, 1, 'Filha', DATE '2015-03-04', '11144477735')");
  Exec("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, CPFDEPEND) VALUES "
       "(1, 1, 2, 'Filho', DATE '2001-01-01', '39053344705')");
  Exec("INSERT INTO DEPENDPERIR (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, DATAINICIAL) VALUES (1, 1, 1, DATE '2015-03-04')");
  Exec("INSERT INTO DEPENDPERIR (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, DATAINICIAL) VALUES (1, 2, 1, DATE '2015-03-04')");
  Exec("INSERT INTO DEPENDPERIR (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, DATAINICIAL, DATAFINAL) VALUES (1, 1, 2, "
       "DATE '2001-01-01', DATE '2025-07-31')");
  // the first one excluded: the next recording of the key is an original again
  Exec("UPDATE ESOCIALTRANSACAO SET STATUS = 9 WHERE CODIGOESOCIALTRANSACAO = " + std::to_string(p));
  TnMoxeSocialGravarEventoS1210 r("1", EncodeDate(2025, 8, 1));
  const std::string xd = XmlDe(r.GravarEventoS1210(1, EncodeDate(2025, 8, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao));
  EXPECT_EQ(Valido(xd, "evtPgtos"), "") << xd;
  const bool ir = Pasta() == "v_S_01_02_00" || Pasta() == "v_S_01_03_00";
  EXPECT_EQ(Valores(xd, "cpfDep"), ir ? std::vector<std::string>{"11144477735"} : std::vector<std::string>{});

  // a month without payments: every layout requires one (infoPgto, whose
  // CONDICAO_GRUPO leaves it out only in January with an earlier year's
  // IRRF complement): nothing recorded, and the worker named
  TnMoxeSocialGravarEventoS1210 s("1", EncodeDate(2025, 9, 1));
  const int antes = Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO");
  EXPECT_EQ(s.GravarEventoS1210(1, EncodeDate(2025, 9, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao),
            0);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), antes);
  ASSERT_EQ(s.SemPagamento().size(), 1u);
  EXPECT_EQ(s.SemPagamento()[0].substr(0, 30), "CPF 52998224725 (contrato 1/1,");
  EXPECT_NE(s.SemPagamento()[0].find(") em 09/2025"), std::string::npos) << s.SemPagamento()[0];
}

// The closing after the month's events and the reopening; the closing's
// indicators tell which events the competence has.
TEST_P(XmlPeriodicoseSocial, S1299EFechamento) {
  TnMoxeSocialGravarEventoS1200 w("1", EncodeDate(2025, 7, 1));
  w.GravarEventoS1200(1, EncodeDate(2025, 7, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao, 1);
  const std::int64_t f = TnMoxeSocialGravarEventoS1299::GravarEventoS1299(1, EncodeDate(2025, 7, 1),
                                                                          TneSocialTipoOperacao::ntoInclusao, 1, 0, 1);
  const std::string xml = XmlDe(f);
  EXPECT_EQ(Valido(xml, "evtFechaEvPer"), "") << xml;
  EXPECT_EQ(Valores(xml, "evtRemun"), std::vector<std::string>{"S"});
  EXPECT_EQ(Valores(xml, "evtPgtos"),
            Pasta() == "v_S_01_00_00" ? std::vector<std::string>{} : std::vector<std::string>{"N"});
  EXPECT_EQ(Valores(xml, "transDCTFWeb"), std::vector<std::string>{"S"});
  EXPECT_EQ(Valores(xml, "indExcApur1250"), std::vector<std::string>{});
  EXPECT_EQ(Valores(xml, "indRetif"), std::vector<std::string>{});
  const std::int64_t r =
      TnMoxeSocialGravarEventoS1298::GravarEventoS1298(1, EncodeDate(2025, 7, 1), TneSocialTipoOperacao::ntoInclusao, 1);
  const std::string xr = XmlDe(r);
  EXPECT_EQ(Valido(xr, "evtReabreEvPer"), "") << xr;
}

// A rectification of a processed S-1200 carries indRetif 2 and the receipt;
// a field the schema requires and the payroll lacks refuses the event and
// records nothing.
TEST_P(XmlPeriodicoseSocial, RetificacaoECampoFaltando) {
  TnMoxeSocialGravarEventoS1200 w("1", EncodeDate(2025, 7, 1));
  const std::int64_t m = w.GravarEventoS1200(1, EncodeDate(2025, 7, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao, 1);
  ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET STATUS = 8, RECIBO = '1.1.0000000000012345678' WHERE "
                    "CODIGOESOCIALTRANSACAO = :C",
                    VarArrayOf({static_cast<long long>(m)}));
  const std::int64_t r = eSocialMox().RetificarTransacao(1, m, TneSocialVersaoLeiaute::nvlNenhuma, "teste");
  const std::string xml = XmlDe(r);
  EXPECT_EQ(Valido(xml, "evtRemun"), "") << xml;
  EXPECT_EQ(Valores(xml, "indRetif"), std::vector<std::string>{"2"});
  EXPECT_EQ(Valores(xml, "nrRecibo"), std::vector<std::string>{"1.1.0000000000012345678"});

  Exec("DELETE FROM CFGESTABMOXLOTACAO");
  const int antes = Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO");
  const int xmls = Contar("SELECT COUNT(*) FROM ESOCIALXML");
  TnMoxeSocialGravarEventoS1200 s("1", EncodeDate(2025, 12, 1));
  try {
    s.GravarEventoS1200(1, EncodeDate(2025, 12, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao, 2);
    ADD_FAILURE() << "sem exceção";
  } catch (const Exception& e) {
    const std::string t = e.what();
    EXPECT_NE(t.find("S-1200"), std::string::npos) << t;
    EXPECT_NE(t.find("52998224725"), std::string::npos) << t;
    EXPECT_NE(t.find("codLotacao"), std::string::npos) << t;
  }
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), antes);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALXML"), xmls);
}

// Inside a recording batch the payroll is read once for the company and
// served by worker: the same documents as outside one.
TEST_P(XmlPeriodicoseSocial, LoteMesmoDocumento) {
  TnMoxeSocialGravarEventoS1200 fora("1", EncodeDate(2025, 7, 1));
  const std::int64_t ca =
      fora.GravarEventoS1200(1, EncodeDate(2025, 7, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao, 1);
  const std::string a = XmlDe(ca);
  // excluded: the batch's recording of the key is an original again
  Exec("UPDATE ESOCIALTRANSACAO SET STATUS = 9 WHERE CODIGOESOCIALTRANSACAO = " + std::to_string(ca));
  std::int64_t b = 0, p = 0;
  {
    TnLoteGravacaoeSocial lote;
    TnMoxeSocialGravarEventoS1200 w("1", EncodeDate(2025, 7, 1));
    // a worker without calculations in the competence has no payslip
    EXPECT_THROW(w.GravarEventoS1200(1, EncodeDate(2025, 7, 1), "11144477735", TneSocialTipoOperacao::ntoInclusao, 1),
                 Exception);
    b = w.GravarEventoS1200(1, EncodeDate(2025, 7, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao, 1);
    TnMoxeSocialGravarEventoS1210 g("1", EncodeDate(2025, 8, 1));
    p = g.GravarEventoS1210(1, EncodeDate(2025, 8, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao);
    lote.Concluir();
  }
  const std::string x = XmlDe(b);
  EXPECT_EQ(Valido(x, "evtRemun"), "") << x;
  EXPECT_EQ(x.substr(x.find("<ideEvento>")), a.substr(a.find("<ideEvento>")));
  EXPECT_EQ(Valores(XmlDe(p), "vrLiq"), (std::vector<std::string>{"3070.72", "1387.59"}));
}

// S-1202 of a civil servant of an own regime (the establishment without
// tax allocation) and the S-1280 of a company with payroll relief.
TEST_P(XmlPeriodicoseSocial, S1202EInfoComplementar) {
  Exec("UPDATE FUNCCONTRATO SET CATEGESOCIAL = 301");
  TnMoxeSocialGravarEventoS1202 w("1", EncodeDate(2025, 7, 1));
  const std::int64_t m = w.GravarEventoS1202(1, EncodeDate(2025, 7, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao, 1);
  const std::string xml = XmlDe(m);
  EXPECT_EQ(Valido(xml, "evtRmnRPPS"), "") << xml;
  EXPECT_EQ(Valores(xml, "codCateg"), (std::vector<std::string>{"301", "301"}));
  EXPECT_EQ(Valores(xml, "codLotacao"), std::vector<std::string>{});
  EXPECT_EQ(Valores(xml, "vrRubr").size(), 5u);
  // their payment: the own regime's payslips (tpPgto 4)
  TnMoxeSocialGravarEventoS1210 g("1", EncodeDate(2025, 8, 1));
  const std::string xp = XmlDe(g.GravarEventoS1210(1, EncodeDate(2025, 8, 1), "52998224725",
                                                   TneSocialTipoOperacao::ntoInclusao));
  EXPECT_EQ(Valido(xp, "evtPgtos"), "") << xp;
  EXPECT_EQ(Valores(xp, "tpPgto"), (std::vector<std::string>{"4", "4"}));

  const std::int64_t n =
      TnMoxeSocialGravarEventoS1280::GravarEventoS1280(1, EncodeDate(2025, 7, 1), TneSocialTipoOperacao::ntoInclusao, 1);
  EXPECT_EQ(Valido(XmlDe(n), "evtInfoComplPer"), "") << XmlDe(n);
  EXPECT_EQ(Valores(XmlDe(n), "indSubstPatr"), std::vector<std::string>{});
  Exec("UPDATE ESOCIALCFG SET DESNONERAFOLHA = 1");
  const std::int64_t d =
      TnMoxeSocialGravarEventoS1280::GravarEventoS1280(1, EncodeDate(2025, 8, 1), TneSocialTipoOperacao::ntoInclusao, 1);
  const std::string x = XmlDe(d);
  EXPECT_EQ(Valido(x, "evtInfoComplPer"), "") << x;
  EXPECT_EQ(Valores(x, "indSubstPatr"), std::vector<std::string>{"1"});
  EXPECT_EQ(Valores(x, "percRedContrib"), std::vector<std::string>{"0.00"});
}

// S-1202 takes the contracts of the own social security regime as
// registered (REGIMEPREV 2) whatever the category; a servant registered in
// the general regime is not in it; S-1200 leaves the own regime out.
TEST_P(XmlPeriodicoseSocial, S1202SegueRegimePrevidenciario) {
  using L = std::vector<std::string>;
  auto cpfs = [](TnClientDataSet& ds) {
    L r;
    for (ds.First(); !ds.Eof(); ds.Next()) r.push_back(Trim(ds.FieldByName("CPFFUNC")->AsString()));
    return r;
  };
  const TDateTime julho = EncodeDate(2025, 7, 1);
  Exec("UPDATE FUNCCONTRATO SET CATEGESOCIAL = 301, REGIMEPREV = 1");
  {
    TnMoxeSocialGravarEventoS1202 w("1", julho);
    EXPECT_EQ(cpfs(*w.PrepararIniciaisS1202(1, julho, "", 1)), L{});
  }
  Exec("UPDATE FUNCCONTRATO SET CATEGESOCIAL = 101, REGIMEPREV = 2");
  TnMoxeSocialGravarEventoS1202 w("1", julho);
  EXPECT_EQ(cpfs(*w.PrepararIniciaisS1202(1, julho, "", 1)), L{"52998224725"});
  TnMoxeSocialGravarEventoS1200 g("1", julho);
  EXPECT_EQ(cpfs(*g.PrepararIniciaisS1200(1, 0, julho, "", "", 1)), L{});
}

// The exclusion of sent events by their receipts: a monthly S-1200 (worker
// and assessment period), an S-1210 (payment month, no assessment period)
// and an admission (worker only); one S-3000 per excluded transaction; an
// unsent transaction, one without receipt and a closing are refused and
// nothing is recorded.
TEST_P(XmlPeriodicoseSocial, S3000Exclusao) {
  auto processar = [](std::int64_t c, const char* recibo) {
    ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET STATUS = 8, RECIBO = :R WHERE CODIGOESOCIALTRANSACAO = :C",
                      VarArrayOf({recibo == nullptr ? Variant::Null() : Variant(recibo), static_cast<long long>(c)}));
  };
  TnMoxeSocialGravarEventoS1200 w("1", EncodeDate(2025, 7, 1));
  const std::int64_t m = w.GravarEventoS1200(1, EncodeDate(2025, 7, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao, 1);
  TnMoxeSocialGravarEventoS1200 a("1", EncodeDate(2025, 12, 1));
  const std::int64_t d = a.GravarEventoS1200(1, EncodeDate(2025, 12, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao, 2);
  TnMoxeSocialGravarEventoS1210 g("1", EncodeDate(2025, 8, 1));
  const std::int64_t p = g.GravarEventoS1210(1, EncodeDate(2025, 8, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao);
  processar(m, "1.1.0000000000012345678");
  processar(d, "1.1.0000000000012345679");
  processar(p, "1.2.0000000000000000042");

  const std::int64_t e = TnMoxeSocialGravarEventoS3000::GravarEventoS3000(1, m);
  const std::string xml = XmlDe(e);
  EXPECT_EQ(Valido(xml, "evtExclusao"), "") << xml;
  EXPECT_EQ(Valores(xml, "tpEvento"), std::vector<std::string>{"S-1200"});
  EXPECT_EQ(Valores(xml, "nrRecEvt"), std::vector<std::string>{"1.1.0000000000012345678"});
  EXPECT_EQ(Valores(xml, "cpfTrab"), std::vector<std::string>{"52998224725"});
  EXPECT_EQ(Valores(xml, "indApuracao"), std::vector<std::string>{"1"});
  EXPECT_EQ(Valores(xml, "perApur"), std::vector<std::string>{"2025-07"});
  EXPECT_EQ(Contar("SELECT CODIGOESOCIALTRANSACAOEXC FROM ESOCIALDADOSS3000 WHERE CODIGOESOCIALTRANSACAO = " +
                   std::to_string(e)),
            m);
  EXPECT_EQ(TnMoxeSocialGravarEventoS3000::GravarEventoS3000(1, m), e) << "uma exclusão por transação";

  const std::string x13 = XmlDe(TnMoxeSocialGravarEventoS3000::GravarEventoS3000(1, d));
  EXPECT_EQ(Valido(x13, "evtExclusao"), "") << x13;
  EXPECT_EQ(Valores(x13, "indApuracao"), std::vector<std::string>{"2"});
  EXPECT_EQ(Valores(x13, "perApur"), std::vector<std::string>{"2025"});

  const std::string xp = XmlDe(TnMoxeSocialGravarEventoS3000::GravarEventoS3000(1, p));
  EXPECT_EQ(Valido(xp, "evtExclusao"), "") << xp;
  EXPECT_EQ(Valores(xp, "tpEvento"), std::vector<std::string>{"S-1210"});
  EXPECT_EQ(Valores(xp, "indApuracao"), std::vector<std::string>{});
  EXPECT_EQ(Valores(xp, "perApur"), std::vector<std::string>{"2025-08"});

  // an admission: the worker through the contract, no period
  Exec("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, DATA, RECIBO) VALUES "
       "(1, 900001, 'S-2200', 15, DATE '2018-02-01', '1.1.0000000000000000777')");
  Exec("INSERT INTO ESOCIALDADOSS2200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES (1, 900001, 2)");
  ExcluirTransacaoeSocial(1, "FUNCCONTRATO", "Exclusão", "S-2200", 900001);
  const std::string xa = XmlDe(Contar("SELECT MAX(CODIGOESOCIALTRANSACAO) FROM ESOCIALDADOSS3000 WHERE "
                                      "CODIGOESOCIALTRANSACAOEXC = 900001"));
  EXPECT_EQ(Valido(xa, "evtExclusao"), "") << xa;
  EXPECT_EQ(Valores(xa, "cpfTrab"), std::vector<std::string>{"52998224725"});
  EXPECT_EQ(Valores(xa, "perApur"), std::vector<std::string>{});

  // refused: not sent, no receipt, a closing (the excluded one no longer
  // counts, so the worker's next S-1200 is an original)
  Exec("UPDATE ESOCIALTRANSACAO SET STATUS = 9 WHERE CODIGOESOCIALTRANSACAO = " + std::to_string(m));
  TnMoxeSocialGravarEventoS1200 n("1", EncodeDate(2025, 7, 1));
  const std::int64_t naoEnviada =
      n.GravarEventoS1200(1, EncodeDate(2025, 7, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao, 1);
  const std::int64_t fech = TnMoxeSocialGravarEventoS1299::GravarEventoS1299(1, EncodeDate(2025, 7, 1),
                                                                             TneSocialTipoOperacao::ntoInclusao, 1, 0, 0);
  processar(fech, "1.1.0000000000000000888");
  const int antes = Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), xmls = Contar("SELECT COUNT(*) FROM ESOCIALXML");
  struct Recusa {
    std::int64_t Transacao;
    const char* Recibo;  // nullptr: keep the status
    const char* Trecho;
  };
  for (const Recusa& r : {Recusa{naoEnviada, nullptr, "não foi processada"}, Recusa{naoEnviada, "", "nrRecEvt"},
                          Recusa{fech, nullptr, "não é excluído"}, Recusa{424242, nullptr, "não existe"}}) {
    if (r.Recibo != nullptr) processar(r.Transacao, nullptr);
    try {
      TnMoxeSocialGravarEventoS3000::GravarEventoS3000(1, r.Transacao);
      ADD_FAILURE() << "sem exceção: " << r.Trecho;
    } catch (const Exception& ex) {
      EXPECT_NE(std::string(ex.what()).find(r.Trecho), std::string::npos) << ex.what();
    }
  }
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), antes);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALXML"), xmls);
}

// The S-1200/S-1210 writers' exclusions: an S-3000 for each processed event
// of the competence the caller's condition reaches, none for the others.
TEST_P(XmlPeriodicoseSocial, S3000PelosGeradores) {
  TnMoxeSocialGravarEventoS1200 w("1", EncodeDate(2025, 7, 1));
  const std::int64_t m = w.GravarEventoS1200(1, EncodeDate(2025, 7, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao, 1);
  const std::int64_t n = w.GravarEventoS1200(1, EncodeDate(2025, 7, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao, 1);
  TnMoxeSocialGravarEventoS1210 g("1", EncodeDate(2025, 8, 1));
  const std::int64_t p = g.GravarEventoS1210(1, EncodeDate(2025, 8, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao);
  Exec("UPDATE ESOCIALTRANSACAO SET STATUS = 8, RECIBO = '1.1.0000000000012345678' WHERE CODIGOESOCIALTRANSACAO IN (" +
       std::to_string(m) + ", " + std::to_string(p) + ")");
  w.GerarExclusaoS1200Processado(1, EncodeDate(2025, 7, 1), " AND CPFFUNC = '11144477735'", 1);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALDADOSS3000"), 0) << "outro trabalhador";
  w.GerarExclusaoS1200Processado(1, EncodeDate(2025, 7, 1), " AND CPFFUNC = '52998224725'", 2);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALDADOSS3000"), 0) << "outra apuração";
  w.GerarExclusaoS1200Processado(1, EncodeDate(2025, 7, 1), " AND CPFFUNC = '52998224725'", 1);
  g.GerarExclusaoS1210Processado(1, EncodeDate(2025, 8, 1), " AND CPFFUNC = '52998224725'");
  auto ds = ExecutarSQL("SELECT CODIGOESOCIALTRANSACAOEXC, EVENTOEXCLUIDO FROM ESOCIALDADOSS3000 ORDER BY 1");
  std::vector<std::string> r;
  for (ds->First(); !ds->Eof(); ds->Next()) r.push_back(ds->Fields(0)->AsString() + " " + ds->Fields(1)->AsString());
  EXPECT_EQ(r, (std::vector<std::string>{std::to_string(m) + " S-1200", std::to_string(p) + " S-1210"}))
      << "a não enviada " << n << " fica";
}

// Rural production sold by an individual employer, one event per rural
// establishment; casual workers hired through the union, one event with
// every establishment.
TEST_P(XmlPeriodicoseSocial, S1260ES1270) {
  Exec("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Produtor')");
  ExecutarSQLDireto(
      "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO, VERSAOLEIAUTEESOCIAL, MATRIZ) "
      "VALUES (2, DATE '2020-01-01', 1, 1, :V, '1')",
      VarArrayOf({std::get<1>(GetParam()).Codigo}));
  Exec("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) VALUES (2, 1, 'Produtor', 3, "
       "'111.444.777-35')");
  Exec("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) VALUES (2, 2, 'Sítio', 4, "
       "'12345678901234')");
  Exec("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) VALUES (2, 3, 'Fazenda', 4, "
       "'98765432109876')");
  auto venda = [](int estab, int ind, double valor) {
    ExecutarSQLDireto("INSERT INTO ESOCIALCOMERCPROD (CODIGOEMPRESA, COMPET, CODIGOESTAB, INDCOMERC, VALORTOTAL) "
                      "VALUES (2, DATE '2025-07-01', :S, :I, :V)",
                      VarArrayOf({estab, ind, valor}));
  };
  venda(2, 3, 15000.40);
  venda(2, 2, 800.00);
  venda(3, 9, 1234.56);
  EXPECT_EQ(TnMoxeSocialGravarEventoS1260::PrepararIniciaisS1260(2, EncodeDate(2025, 7, 1))->RecordCount(), 2);
  EXPECT_EQ(TnMoxeSocialGravarEventoS1260::PrepararIniciaisS1260(2, EncodeDate(2025, 8, 1))->RecordCount(), 0);
  std::vector<std::string> xmls;
  {
    TnLoteGravacaoeSocial lote;  // the generator's walk: rows not seen until the end
    for (int i = 0; i < 2; ++i)
      xmls.push_back(std::to_string(
          TnMoxeSocialGravarEventoS1260::GravarEventoS1260(2, EncodeDate(2025, 7, 15), TneSocialTipoOperacao::ntoInclusao)));
    lote.Concluir();
  }
  for (auto& x : xmls) x = XmlDe(std::stoll(x));
  EXPECT_EQ(Valido(xmls[0], "evtComProd"), "") << xmls[0];
  EXPECT_EQ(Valido(xmls[1], "evtComProd"), "") << xmls[1];
  EXPECT_EQ(Valores(xmls[0], "nrInsc"), std::vector<std::string>{"11144477735"});
  EXPECT_EQ(Valores(xmls[0], "tpInsc"), std::vector<std::string>{"2"});
  EXPECT_EQ(Valores(xmls[0], "perApur"), std::vector<std::string>{"2025-07"});
  EXPECT_EQ(Valores(xmls[0], "nrInscEstabRural"), std::vector<std::string>{"12345678901234"});
  EXPECT_EQ(Valores(xmls[0], "indComerc"), (std::vector<std::string>{"2", "3"}));
  EXPECT_EQ(Valores(xmls[0], "vrTotCom"), (std::vector<std::string>{"800.00", "15000.40"}));
  EXPECT_EQ(Valores(xmls[1], "nrInscEstabRural"), std::vector<std::string>{"98765432109876"});
  EXPECT_EQ(Valores(xmls[1], "vrTotCom"), std::vector<std::string>{"1234.56"});
  // an employer with a CNPJ sells no rural production in this event
  Exec("INSERT INTO ESOCIALCOMERCPROD (CODIGOEMPRESA, COMPET, CODIGOESTAB, INDCOMERC, VALORTOTAL) VALUES (1, DATE "
       "'2025-07-01', 1, 3, 10)");
  const int antes = Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO");
  EXPECT_THROW(TnMoxeSocialGravarEventoS1260::GravarEventoS1260(1, EncodeDate(2025, 7, 1), TneSocialTipoOperacao::ntoInclusao),
               Exception);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), antes);

  // S-1270: the establishment's CNPJ and a construction site's CNO
  Exec("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) VALUES (1, 2, 'Obra', 4, "
       "'123456789012')");
  Exec("INSERT INTO CFGESTABMOXLOTACAO (CODIGOEMPRESA, CODIGOESTAB, COMPETINICIAL, CODIGOLOTACAO) VALUES (1, 2, DATE "
       "'2020-01-01', 20)");
  Exec("INSERT INTO ESOCIALCONTRATAVNP (CODIGOEMPRESA, COMPET, CODIGOESTAB, VRBCCP00, VRBCCP13, VRBCFGTS, VRDESCCP) "
       "VALUES (1, DATE '2025-07-01', 1, 5000.5, 416.71, 5000.5, 550.05)");
  Exec("INSERT INTO ESOCIALCONTRATAVNP (CODIGOEMPRESA, COMPET, CODIGOESTAB, VRBCCP15) VALUES (1, DATE '2025-07-01', 2, 900)");
  EXPECT_EQ(TnMoxeSocialGravarEventoS1270::PrepararIniciaisS1270(1, EncodeDate(2025, 7, 1))->RecordCount(), 1);
  const std::string xa = XmlDe(
      TnMoxeSocialGravarEventoS1270::GravarEventoS1270(1, EncodeDate(2025, 7, 1), TneSocialTipoOperacao::ntoInclusao));
  EXPECT_EQ(Valido(xa, "evtContratAvNP"), "") << xa;
  EXPECT_EQ(Valores(xa, "tpInsc"), (std::vector<std::string>{"1", "1", "4"}));
  EXPECT_EQ(Valores(xa, "nrInsc"), (std::vector<std::string>{"11222333", "11222333000181", "123456789012"}));
  EXPECT_EQ(Valores(xa, "codLotacao"), (std::vector<std::string>{"10", "20"}));
  EXPECT_EQ(Valores(xa, "vrBcCp00"), (std::vector<std::string>{"5000.50", "0.00"}));
  EXPECT_EQ(Valores(xa, "vrBcCp15"), (std::vector<std::string>{"0.00", "900.00"}));
  EXPECT_EQ(Valores(xa, "vrDescCP"), (std::vector<std::string>{"550.05", "0.00"}));
  // a month without casual workers: refused naming the group
  try {
    TnMoxeSocialGravarEventoS1270::GravarEventoS1270(1, EncodeDate(2025, 8, 1), TneSocialTipoOperacao::ntoInclusao);
    ADD_FAILURE() << "sem exceção";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("remunAvNP"), std::string::npos) << e.what();
  }
}

// The further groups of S-1200 and the payments of a month with vacation,
// a collective agreement's differences and a termination: the outside
// employer's base (infoMV), the worker named while he has no admission
// event (infoComplem), the agreement's earlier periods (infoPerAnt); the
// termination and the pay marked as the termination's left to the
// termination event in S-1200 and paid in S-1210 as its payslips.
TEST_P(XmlPeriodicoseSocial, S1200GruposFeriasERescisao) {
  Exec("UPDATE FUNCPESSOA SET DATANASC = DATE '1990-05-17'");
  // another employer of the worker, outside the system
  Exec("UPDATE FUNCPERCALCULO SET INDMV = 1 WHERE CODIGOFUNCCONTR = 1 AND CODIGOPERCALCULO = 1");
  Exec("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP, TIPOINSCR, INSCRFEDERAL) VALUES (99, 'Outra', 1, "
       "'33.000.167/0001-01')");
  Exec("INSERT INTO MULTIPLOVINCULO (TIPOMULTVINCULO, INSCRFEDERAL) VALUES (1, '52998224725')");
  Exec("INSERT INTO MULTIPLOVINCFORATOVARIS (TIPOMULTVINCULO, INSCRFEDERAL, CODIGOOUTEMP, DATAINICIAL, CATEGESOCIAL) "
       "VALUES (1, '52998224725', 99, DATE '2024-01-01', 101)");
  Exec("INSERT INTO MULTVINCFORATOVARISBASE (TIPOMULTVINCULO, INSCRFEDERAL, CODIGOOUTEMP, DATAINICIAL, COMPETINICIAL, "
       "COMPETFINAL, INSSBASEMENSAL, INSSBASE13) VALUES (1, '52998224725', 99, DATE '2024-01-01', DATE '2025-01-01', "
       "DATE '2025-12-31', 2500, 1200)");
  // the agreement's calculation in July, with differences of May and June
  Periodo(3, 7, 2025, 7, EncodeDate(2025, 8, 5));
  Periodo(4, 1, 2025, 5, EncodeDate(2025, 6, 5));
  Periodo(5, 1, 2025, 6, EncodeDate(2025, 7, 5));
  Calculado(1, 3);
  Exec("INSERT INTO FUNCPERCALCULOPGTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATAPGTO, VALORLIQUIDO) "
       "VALUES (1, 1, 3, DATE '2025-08-05', 175.60)");
  Exec("INSERT INTO SINDDISSIDIO (CODIGOSINDDISSIDIO, DATAHOMOLOGACAO) VALUES (7, DATE '2025-06-20')");
  auto diferenca = [](int seq, int periodo, int evento, double valor) {
    ExecutarSQLDireto(
        "INSERT INTO SINDDISSIDIOCALCULOPARCDET (CODIGOEMPRESA, CODIGOPERCALCULODISSIDIO, CODIGOFUNCCONTR, NUMPARCELA, "
        "CODIGOSINDDISSIDIOEMP, SEQ, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) VALUES (1, 3, 1, 1, 7, :S, :P, :E, "
        ":V)",
        VarArrayOf({seq, periodo, evento, valor}));
  };
  diferenca(1, 4, 1, 90.00);
  diferenca(2, 5, 1, 95.50);
  diferenca(3, 5, 3, 9.90);
  diferenca(4, 5, 5001, 95.50);  // a base: not sent
  // vacation in July, paid in July
  Periodo(7, 50, 2025, 7, EncodeDate(2025, 7, 28));
  Calculado(1, 7);
  Item(1, 7, 1, 30, 1000.00);
  // the second bond ends on 20/07: its July payroll belongs to the termination
  Exec("UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-07-20' WHERE CODIGOFUNCCONTR = 2");
  Exec("UPDATE FUNCPERCALCULO SET GERARESOCIAL = 2 WHERE CODIGOFUNCCONTR = 2 AND CODIGOPERCALCULO = 1");
  Exec("UPDATE ESOCIALIDEDMDEVS1210 SET IDEDMDEVRESCISAO = 'RESC-B' WHERE CODIGOFUNCCONTR = 2");
  Periodo(6, 60, 2025, 7, EncodeDate(2025, 7, 30));
  Calculado(2, 6);
  Item(2, 6, 1, 0, 2200.00);

  TnMoxeSocialGravarEventoS1200 w("1", EncodeDate(2025, 7, 1));
  const std::string xml = XmlDe(w.GravarEventoS1200(1, EncodeDate(2025, 7, 1), "52998224725",
                                                    TneSocialTipoOperacao::ntoInclusao, 1));
  EXPECT_EQ(Valido(xml, "evtRemun"), "") << xml;
  EXPECT_EQ(Valores(xml, "indMV"), std::vector<std::string>{"1"});
  EXPECT_EQ(Valores(xml, "vlrRemunOE"), std::vector<std::string>{"2500.00"});
  EXPECT_NE(xml.find("<nrInsc>33000167000101</nrInsc><codCateg>101</codCateg>"), std::string::npos) << xml;
  // both bonds admitted by their S-2200: the worker is not named (infoComplem
  // is for the categories without admission)
  EXPECT_EQ(Valores(xml, "nmTrab"), std::vector<std::string>{});
  EXPECT_EQ(Valores(xml, "infoComplem"), std::vector<std::string>{});
  // the bond 2's July pay and its termination go to the termination event
  EXPECT_EQ(Valores(xml, "ideDmDev"), (std::vector<std::string>{"1-1", "3-1", "7-1"}));
  EXPECT_EQ(Valores(xml, "dtAcConv"), std::vector<std::string>{"2025-06-20"});
  EXPECT_EQ(Valores(xml, "perRef"), (std::vector<std::string>{"2025-05", "2025-06"}));
  EXPECT_EQ(Valores(xml, "vrRubr"),
            (std::vector<std::string>{"3000.00", "450.25", "379.53", "90.00", "95.50", "9.90", "1000.00"}));
  // the earnings of the payslips against the recorded gross
  const double bruto =
      ExecutarSQL("SELECT SUM(CE.VALOREVENTO) FROM CALCULOEVENTO CE JOIN EVENTO E ON E.CODIGOEVENTO = CE.CODIGOEVENTO "
                  "WHERE CE.CODIGOFUNCCONTR = 1 AND CE.CODIGOPERCALCULO IN (1, 7) AND E.TIPOEVENTO IN (1, 2) AND "
                  "CE.CODIGOEVENTO < 5000")
          ->Fields(0)
          ->AsFloat();
  EXPECT_NEAR(3000.00 + 450.25 + 1000.00, bruto, 0.001);

  // a worker of a category without admission event (721, no S-2300 of his
  // own) is named (infoComplem)
  Exec("UPDATE FUNCCONTRATO SET CATEGESOCIAL = 721");
  Exec("DELETE FROM ESOCIALDADOSS2200");
  TnMoxeSocialGravarEventoS1200 w2("1", EncodeDate(2025, 7, 1));
  const std::string x2 = XmlDe(w2.GravarEventoS1200(1, EncodeDate(2025, 7, 1), "52998224725",
                                                   TneSocialTipoOperacao::ntoInclusao, 1));
  EXPECT_EQ(Valido(x2, "evtRemun"), "") << x2;
  EXPECT_EQ(Valores(x2, "nmTrab"), std::vector<std::string>{"Trabalhador"});
  EXPECT_EQ(Valores(x2, "dtNascto"), std::vector<std::string>{"1990-05-17"});
  EXPECT_EQ(Valores(x2, "grauExp"), std::vector<std::string>{});  // 721: no infoAgNocivo
  Exec("UPDATE FUNCCONTRATO SET CATEGESOCIAL = 101");
  for (int c = 1; c <= 2; ++c) Exec("DELETE FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = " + std::to_string(900100 + c));
  for (int c = 1; c <= 2; ++c) Admitido(c);

  // July's payments: the vacation; August's: the payroll, the agreement and the termination's two payslips
  TnMoxeSocialGravarEventoS1210 j("1", EncodeDate(2025, 7, 1));
  const std::string xj = XmlDe(j.GravarEventoS1210(1, EncodeDate(2025, 7, 1), "52998224725",
                                                   TneSocialTipoOperacao::ntoInclusao));
  EXPECT_EQ(Valido(xj, "evtPgtos"), "") << xj;
  EXPECT_EQ(Valores(xj, "ideDmDev"), (std::vector<std::string>{"7-1", "6-2"}));
  EXPECT_EQ(Valores(xj, "tpPgto"), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(Valores(xj, "dtPgto"), (std::vector<std::string>{"2025-07-28", "2025-07-30"}));
  EXPECT_EQ(Valores(xj, "vrLiq"), (std::vector<std::string>{"1000.00", "2200.00"}));
  TnMoxeSocialGravarEventoS1210 g("1", EncodeDate(2025, 8, 1));
  const std::string xg = XmlDe(g.GravarEventoS1210(1, EncodeDate(2025, 8, 1), "52998224725",
                                                   TneSocialTipoOperacao::ntoInclusao));
  EXPECT_EQ(Valido(xg, "evtPgtos"), "") << xg;
  EXPECT_EQ(Valores(xg, "ideDmDev"), (std::vector<std::string>{"1-1", "3-1", "RESC-B"}));
  EXPECT_EQ(Valores(xg, "tpPgto"), (std::vector<std::string>{"1", "1", "2"}));
  EXPECT_EQ(Valores(xg, "perRef"), (std::vector<std::string>{"2025-07", "2025-07", "2025-07"}));
  EXPECT_EQ(Valores(xg, "vrLiq"), (std::vector<std::string>{"3070.72", "175.60", "1387.59"}));
}

// The IRRF complement of S-1.2/S-1.3 from the payments of the month: the
// alimony deducted from the IRRF base per beneficiary and kind of income
// (a court order not deducted left out) and the worker's share of the
// health plan, the holder's of both bonds and the dependant's.
TEST_P(XmlPeriodicoseSocial, S1210PensaoEPlanoDeSaude) {
  Exec("INSERT INTO PENSAOJUD (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOBENEF, NOMEBENEF, DESCONTAIRRF, CPFBENEF) VALUES "
       "(1, 1, 1, 'Alimentando', 'S', '390.533.447-05')");
  Exec("INSERT INTO PENSAOJUD (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOBENEF, NOMEBENEF, DESCONTAIRRF, CPFBENEF) VALUES "
       "(1, 1, 2, 'Outro', 'N', '11144477735')");
  Periodo(7, 50, 2025, 8, EncodeDate(2025, 8, 5));  // vacation paid with the payroll
  Calculado(1, 7);
  Item(1, 7, 1, 30, 1000.00);
  auto pensao = [](int seq, int periodo, int benef, double valor) {
    ExecutarSQLDireto("INSERT INTO CALCULOPENSAO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOBENEF, "
                      "VALORPENSAO) VALUES (1, 1, :S, :P, :B, :V)",
                      VarArrayOf({seq, periodo, benef, valor}));
  };
  pensao(1, 1, 1, 600.00);
  pensao(2, 1, 2, 100.00);
  pensao(3, 7, 1, 50.00);
  pensao(4, 2, 1, 300.00);  // the 13th salary, paid in December
  Exec("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP, TIPOINSCR, INSCRFEDERAL) VALUES (50, 'Operadora', 1, "
       "'60.746.948/0001-12')");
  Exec("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, CPFDEPEND) VALUES (1, 1, 1, "
       "'Filha', '11144477735')");
  auto plano = [](int contrato, int seq, const char* dep, double valor) {
    ExecutarSQLDireto(std::string("INSERT INTO CALCULOFUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, "
                                  "CODIGOPERCALCULO, CODIGOOUTEMP, CODIGODEPEND, TIPODESPESA, VALOR) VALUES (1, :C, :S, "
                                  "1, 50, ") +
                          dep + ", 2, :V)",
                      VarArrayOf({contrato, seq, valor}));
  };
  plano(1, 1, "NULL", 320.10);
  plano(1, 2, "1", 150.00);
  plano(2, 1, "NULL", 80.00);
  TnMoxeSocialGravarEventoS1210 g("1", EncodeDate(2025, 8, 1));
  const std::string xml = XmlDe(g.GravarEventoS1210(1, EncodeDate(2025, 8, 1), "52998224725",
                                                    TneSocialTipoOperacao::ntoInclusao));
  EXPECT_EQ(Valido(xml, "evtPgtos"), "") << xml;
  const bool ir = Pasta() == "v_S_01_02_00" || Pasta() == "v_S_01_03_00";
  using L = std::vector<std::string>;
  EXPECT_EQ(Valores(xml, "tpCR"), ir ? L{"056107"} : L{});
  EXPECT_EQ(Valores(xml, "tpRend"), ir ? (L{"11", "13"}) : L{});
  EXPECT_EQ(Valores(xml, "vlrDedPenAlim"), ir ? (L{"600.00", "50.00"}) : L{});
  EXPECT_EQ(Valores(xml, "cpfDep"), ir ? (L{"39053344705", "39053344705", "11144477735"}) : L{});
  EXPECT_EQ(Valores(xml, "cnpjOper"), ir ? L{"60746948000112"} : L{});
  EXPECT_EQ(Valores(xml, "vlrSaudeTit"), ir ? L{"400.10"} : L{});
  EXPECT_EQ(Valores(xml, "vlrSaudeDep"), ir ? L{"150.00"} : L{});
  // an operator without CNPJ: refused naming the group, nothing recorded
  if (ir) {
    Exec("UPDATE OUTRAEMPRESA SET INSCRFEDERAL = NULL");
    const int antes = Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO");
    TnMoxeSocialGravarEventoS1210 s("1", EncodeDate(2025, 8, 1));
    try {
      s.GravarEventoS1210(1, EncodeDate(2025, 8, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao);
      ADD_FAILURE() << "sem exceção";
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find("planSaude/cnpjOper"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), antes);
  }
}

// The reference of each item by its event's reference kind (EVENTO.REFEREVENTO):
// hours are stored as minutes and go out as hours; days, units and events
// without kind as they are; a rate (percentage, tax) goes as fatorRubr and
// never as qtdRubr; a value event's reference is no quantity.
TEST_P(XmlPeriodicoseSocial, S1200QuantidadeEFatorPorTipoDeReferencia) {
  const struct {
    int evento, tipo, tipoReferencia;
    double referencia, valor;
    std::vector<std::string> qtd, fator;
  } casos[] = {
      {10, 1, 1, 13200, 3300.00, {"220.00"}, {}},  // "Horas Normais": 220 h x 60 = 13 200 min
      {11, 2, 1, 630, 450.00, {"10.50"}, {}},      // overtime 10 h 30 min
      {12, 1, 4, 30, 3000.00, {"30.00"}, {}},      // days
      {13, 1, 5, 2, 80.00, {"2.00"}, {}},          // units (quotas)
      {14, 2, 3, 50, 225.00, {}, {"50.00"}},       // an additional of 50 %
      {15, 3, 7, 14, 379.53, {}, {"14.00"}},       // INSS at 14 %
      {16, 3, 7, 27.5, 608.00, {}, {"27.50"}},     // IRRF at 27.5 %
      {17, 1, 2, 123.45, 123.45, {}, {}},          // a value event: no quantity
      {18, 1, 0, 7, 70.00, {"7.00"}, {}},          // no kind: as stored
  };
  Exec("DELETE FROM CALCULOEVENTO WHERE CODIGOFUNCCONTR = 1 AND CODIGOPERCALCULO = 1");
  for (const auto& c : casos) {
    Evento(c.evento, c.tipo, 1000);
    RubricaDeclarada(c.evento);
    ExecutarSQLDireto("UPDATE EVENTO SET REFEREVENTO = :K WHERE CODIGOEVENTO = :E", VarArrayOf({c.tipoReferencia, c.evento}));
    Item(1, 1, c.evento, c.referencia, c.valor);
  }
  TnMoxeSocialGravarEventoS1200 w("1", EncodeDate(2025, 7, 1));
  const std::string xml =
      XmlDe(w.GravarEventoS1200(1, EncodeDate(2025, 7, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao, 1));
  EXPECT_EQ(Valido(xml, "evtRemun"), "") << xml;
  const auto itens = Valores(xml.substr(0, xml.find("</dmDev>")), "itensRemun");
  ASSERT_EQ(itens.size(), std::size(casos)) << xml;
  for (std::size_t i = 0; i < itens.size(); ++i) {
    SCOPED_TRACE("evento " + std::to_string(casos[i].evento));
    EXPECT_EQ(Valores(itens[i], "codRubr"), std::vector<std::string>{std::to_string(casos[i].evento)});
    EXPECT_EQ(Valores(itens[i], "qtdRubr"), casos[i].qtd);
    EXPECT_EQ(Valores(itens[i], "fatorRubr"), casos[i].fator);
  }
}

// infoAgNocivo/grauExp by the contract's exposure history in force at the
// end of the competence: "25" (special retirement after 25 years) grauExp 4,
// a later "15" not yet in force; the second bond without history 1; the
// agreement's earlier periods (remunPerAnt) carry it too.
TEST_P(XmlPeriodicoseSocial, S1200GrauDeExposicao) {
  Exec("INSERT INTO FUNCADICIONAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, AGENTENOCIVO) VALUES (1, 1, DATE "
       "'2024-01-01', '25')");
  Exec("INSERT INTO FUNCADICIONAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, AGENTENOCIVO) VALUES (1, 1, DATE "
       "'2025-08-01', '15')");
  TnMoxeSocialGravarEventoS1200 w("1", EncodeDate(2025, 7, 1));
  const std::string xml =
      XmlDe(w.GravarEventoS1200(1, EncodeDate(2025, 7, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao, 1));
  EXPECT_EQ(Valido(xml, "evtRemun"), "") << xml;
  EXPECT_EQ(Valores(xml, "grauExp"), (std::vector<std::string>{"4", "1"}));
  Exec("UPDATE FUNCADICIONAL SET AGENTENOCIVO = '00' WHERE DATAINICIAL = DATE '2024-01-01'");
  TnMoxeSocialGravarEventoS1200 z("1", EncodeDate(2025, 7, 1));
  const std::string x0 =
      XmlDe(z.GravarEventoS1200(1, EncodeDate(2025, 7, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao, 1));
  EXPECT_EQ(Valores(x0, "grauExp"), (std::vector<std::string>{"1", "1"}));
}

// A self-employed worker (category 701) paid outside the payroll
// (TERCEIROPGTO): a candidate of the competence's S-1200 and of the payment
// month's S-1210 (the filters: the third party's alone leaves the employees
// out, the contract's alone the third parties), his payslip "TERC-1-1" with
// the services as items (the rubric code the service's) and, without a
// start event, his name and birth date (infoComplem); his net
// 2,000.00 - 220.00 - 45.00 = 1,735.00 paid on 25/07.
TEST_P(XmlPeriodicoseSocial, AutonomoRemuneracaoEPagamento) {
  Exec("INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC, CPFTERC, CATEGESOCIAL, DATANASC) VALUES (1, 'Autônomo Silva', "
       "'111.444.777-35', 701, DATE '1980-03-02')");
  for (const char* sql : {"INSERT INTO SERVICOTERC (CODIGOSERVICO, DESCRSERVICO, TIPOEVENTO) VALUES (501, 'Serviço', 1)",
                          "INSERT INTO SERVICOTERC (CODIGOSERVICO, DESCRSERVICO, TIPOEVENTO) VALUES (502, 'INSS', 3)",
                          "INSERT INTO SERVICOTERC (CODIGOSERVICO, DESCRSERVICO, TIPOEVENTO) VALUES (503, 'IRRF', 3)"})
    Exec(sql);
  for (int servico : {501, 502, 503}) RubricaDeclarada(servico, true);
  Exec("INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, DATAPGTO) VALUES (1, 1, DATE "
       "'2025-07-01', 1, 1, DATE '2025-07-25')");
  for (const auto& [servico, valor] : std::vector<std::pair<int, double>>{{501, 2000.00}, {502, 220.00}, {503, 45.00}})
    ExecutarSQLDireto("INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR) "
                      "VALUES (1, 1, DATE '2025-07-01', 1, :S, :V)",
                      VarArrayOf({servico, valor}));
  using L = std::vector<std::string>;
  auto cpfs = [](TnClientDataSet& ds) {
    L r;
    for (ds.First(); !ds.Eof(); ds.Next()) r.push_back(Trim(ds.FieldByName("CPFFUNC")->AsString()));
    return r;
  };
  {
    TnMoxeSocialGravarEventoS1200 todos("1", EncodeDate(2025, 7, 1));
    EXPECT_EQ(cpfs(*todos.PrepararIniciaisS1200(1, 0, EncodeDate(2025, 7, 1), "", "", 1)),
              (L{"52998224725", "11144477735"}));
    EXPECT_EQ(cpfs(*todos.PrepararIniciaisS1200(1, 0, EncodeDate(2025, 7, 1), "", "1", 1)), L{"11144477735"});
    EXPECT_EQ(cpfs(*todos.PrepararIniciaisS1200(1, 0, EncodeDate(2025, 7, 1), "1", "", 1)), L{"52998224725"});
    EXPECT_EQ(cpfs(*todos.PrepararIniciaisS1200(1, 0, EncodeDate(2025, 12, 1), "", "", 2)),
              (L{"52998224725"}));  // the 13th salary: not his
  }
  TnMoxeSocialGravarEventoS1200 w("1", EncodeDate(2025, 7, 1));
  const std::string xml =
      XmlDe(w.GravarEventoS1200(1, EncodeDate(2025, 7, 1), "11144477735", TneSocialTipoOperacao::ntoInclusao, 1));
  EXPECT_EQ(Valido(xml, "evtRemun"), "") << xml;
  EXPECT_EQ(Valores(xml, "cpfTrab"), L{"11144477735"});
  EXPECT_EQ(Valores(xml, "nmTrab"), L{"Autônomo Silva"});
  EXPECT_EQ(Valores(xml, "dtNascto"), L{"1980-03-02"});
  EXPECT_EQ(Valores(xml, "ideDmDev"), L{"TERC-1-1"});
  EXPECT_EQ(Valores(xml, "codCateg"), L{"701"});
  EXPECT_EQ(Valores(xml, "codRubr"), (L{"501", "502", "503"}));
  EXPECT_EQ(Valores(xml, "vrRubr"), (L{"2000.00", "220.00", "45.00"}));
  EXPECT_EQ(Valores(xml, "matricula"), L{});
  EXPECT_EQ(Valores(xml, "grauExp"), L{});  // 701: not required
  EXPECT_EQ(Valores(xml, "codLotacao"), L{"10"});
  // sent: no candidate again
  TnMoxeSocialGravarEventoS1200 outra("1", EncodeDate(2025, 7, 1));
  EXPECT_EQ(cpfs(*outra.PrepararIniciaisS1200(1, 0, EncodeDate(2025, 7, 1), "", "1", 1)), L{});

  TnMoxeSocialGravarEventoS1210 g("1", EncodeDate(2025, 7, 1));
  EXPECT_EQ(cpfs(*g.PrepararIniciaisS1210(1, 0, EncodeDate(2025, 7, 1), EncodeDate(2025, 7, 31), "", "")),
            L{"11144477735"});
  const std::string xp =
      XmlDe(g.GravarEventoS1210(1, EncodeDate(2025, 7, 1), "11144477735", TneSocialTipoOperacao::ntoInclusao));
  EXPECT_EQ(Valido(xp, "evtPgtos"), "") << xp;
  EXPECT_EQ(Valores(xp, "dtPgto"), L{"2025-07-25"});
  EXPECT_EQ(Valores(xp, "tpPgto"), L{"1"});
  EXPECT_EQ(Valores(xp, "perRef"), L{"2025-07"});
  EXPECT_EQ(Valores(xp, "ideDmDev"), L{"TERC-1-1"});
  EXPECT_EQ(Valores(xp, "vrLiq"), L{"1735.00"});
  // not sent yet: a candidate again (what it pays may have moved), and
  // generated again with the same figures nothing is recorded
  TnMoxeSocialGravarEventoS1210 g2("1", EncodeDate(2025, 7, 1));
  EXPECT_EQ(cpfs(*g2.PrepararIniciaisS1210(1, 0, EncodeDate(2025, 7, 1), EncodeDate(2025, 7, 31), "", "")),
            L{"11144477735"});
  EXPECT_EQ(
      g2.GravarEventoS1210(1, EncodeDate(2025, 7, 1), "11144477735", TneSocialTipoOperacao::ntoInclusao), 0);

  // without birth date the S-1200 is refused, naming the third party
  Exec("UPDATE TERCEIRO SET DATANASC = NULL");
  const int antes = Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO");
  TnMoxeSocialGravarEventoS1200 s("1", EncodeDate(2025, 7, 1));
  try {
    s.GravarEventoS1200(1, EncodeDate(2025, 7, 1), "11144477735", TneSocialTipoOperacao::ntoInclusao, 1);
    ADD_FAILURE() << "sem exceção";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("terceiro 1"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("data de nascimento"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), antes);
}

// A bond of a category with admission (101) without an S-2200 that counts:
// its S-1200 is refused naming the contract, nothing recorded.
TEST_P(XmlPeriodicoseSocial, S1200SemAdmissaoRecusado) {
  Exec("UPDATE FUNCPESSOA SET DATANASC = DATE '1990-05-17'");
  Exec("UPDATE ESOCIALTRANSACAO SET STATUS = 13 WHERE CODIGOESOCIALTRANSACAO = 900102");  // excluded
  const int antes = Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO");
  TnMoxeSocialGravarEventoS1200 w("1", EncodeDate(2025, 7, 1));
  try {
    w.GravarEventoS1200(1, EncodeDate(2025, 7, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao, 1);
    ADD_FAILURE() << "sem exceção";
  } catch (const Exception& e) {
    const std::string t = e.what();
    EXPECT_NE(t.find("contrato 2 (categoria 101)"), std::string::npos) << t;
    EXPECT_NE(t.find("S-2200"), std::string::npos) << t;
    EXPECT_NE(t.find("Envie a admissão"), std::string::npos) << t;
  }
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), antes);
}

// A branch transfer: contract 2 is the contract the transfer created from
// contract 20, whose admission eSocial holds. Its month's S-1200 is refused
// until the transfer's copy carries the admission over; then it is recorded
// and valid, and the copy is the admission as processed, once.
TEST_P(XmlPeriodicoseSocial, S1200DoContratoDeUmaTransferenciaDeFilial) {
  Exec("UPDATE FUNCPESSOA SET DATANASC = DATE '1990-05-17'");
  Exec("UPDATE ESOCIALTRANSACAO SET RECIBO = '1.1.0000000000000000102' WHERE CODIGOESOCIALTRANSACAO = 900102");
  Exec("UPDATE ESOCIALDADOSS2200 SET CODIGOFUNCCONTR = 20 WHERE CODIGOESOCIALTRANSACAO = 900102");
  {
    TnMoxeSocialGravarEventoS1200 w("1", EncodeDate(2025, 7, 1));
    EXPECT_THROW(
        w.GravarEventoS1200(1, EncodeDate(2025, 7, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao, 1),
        Exception);
  }
  EXPECT_EQ(TnMoxeSocialGravarEventosGeral::ReplicarTransacaoContratoTransferenciaFilial(1, 20, 2), 1);
  EXPECT_EQ(TnMoxeSocialGravarEventosGeral::ReplicarTransacaoContratoTransferenciaFilial(1, 20, 2), 0);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS2200 D ON D.CODIGOEMPRESA = "
                   "T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE "
                   "D.CODIGOFUNCCONTR = 2 AND T.EVENTO = 'S-2200' AND T.STATUS = 8 AND T.RECIBO = "
                   "'1.1.0000000000000000102'"),
            1);
  TnMoxeSocialGravarEventoS1200 w("1", EncodeDate(2025, 7, 1));
  const std::int64_t m =
      w.GravarEventoS1200(1, EncodeDate(2025, 7, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao, 1);
  const std::string xml = XmlDe(m);
  EXPECT_EQ(Valido(xml, "evtRemun"), "") << xml;
  EXPECT_EQ(Valores(xml, "infoComplem"), std::vector<std::string>{});
}

// S-1210 goes by payment date: the vacation receipts and the terminations
// calculated under their own rows that are paid in the month come with the
// payroll's payments, each under the payslip that holds it: the receipt
// under the monthly payslip of its vacation's month (the stored identifier
// where there is one), the termination under its S-2299 payslip.
TEST_P(XmlPeriodicoseSocial, S1210FeriasERescisaoPagasNoMes) {
  Evento(5020, 1, 0);
  auto recibo = [](int contrato, const char* inicio, const char* pgto) {
    ExecutarSQLDireto(std::string("INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, "
                                  "DATAINICIALFERIAS, SEQRECIBOFERIAS, DATAPGTO) VALUES (1, :C, DATE '2024-02-01', "
                                  "DATE '") + inicio + "', 1, DATE '" + pgto + "')",
                      VarArrayOf({contrato}));
  };
  auto eventoFerias = [](int contrato, const char* inicio, int evento, double valor) {
    ExecutarSQLDireto(std::string("INSERT INTO FERIASEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, "
                                  "DATAINICIALFERIAS, SEQRECIBOFERIAS, CODIGOEVENTO, VALOREVENTO) VALUES (1, :C, DATE "
                                  "'2024-02-01', DATE '") + inicio + "', 1, :E, :V)",
                      VarArrayOf({contrato, evento, valor}));
  };
  // bond 1: vacation from 14/07 paid on 11/07, its net recorded (5020);
  // bond 2: from 21/07 paid on 18/07, no net recorded: 500.00 - 40.00.
  recibo(1, "2025-07-14", "2025-07-11");
  eventoFerias(1, "2025-07-14", 1, 2000.00);
  eventoFerias(1, "2025-07-14", 3, 200.00);
  eventoFerias(1, "2025-07-14", 5020, 1800.00);
  recibo(2, "2025-07-21", "2025-07-18");
  eventoFerias(2, "2025-07-21", 1, 500.00);
  eventoFerias(2, "2025-07-21", 3, 40.00);
  // bond 2 dismissed on 20/08, paid on 29/08: net 1,500.00 - 120.00 = 1,380.00
  Exec("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC) VALUES (1, 2, 0, "
       "DATE '2025-08-20', DATE '2025-08-29')");
  for (const auto& [evento, valor] : std::vector<std::pair<int, double>>{{1, 1500.00}, {3, 120.00}, {5020, 1380.00}})
    ExecutarSQLDireto("INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, "
                      "VALOREVENTO) VALUES (1, 2, 0, :E, :V)",
                      VarArrayOf({evento, valor}));

  // July has no payroll paid in it: the worker is a candidate through his receipts
  TnMoxeSocialGravarEventoS1210 j("1", EncodeDate(2025, 7, 1));
  auto candidatos = j.PrepararIniciaisS1210(1, 0, EncodeDate(2025, 7, 1), EncodeDate(2025, 7, 31), "", "");
  ASSERT_EQ(candidatos->RecordCount(), 1);
  EXPECT_EQ(Trim(candidatos->FieldByName("CPFFUNC")->AsString()), "52998224725");
  const std::string xj =
      XmlDe(j.GravarEventoS1210(1, EncodeDate(2025, 7, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao));
  EXPECT_EQ(Valido(xj, "evtPgtos"), "") << xj;
  using L = std::vector<std::string>;
  EXPECT_EQ(Valores(xj, "dtPgto"), (L{"2025-07-11", "2025-07-18"}));
  EXPECT_EQ(Valores(xj, "tpPgto"), (L{"1", "1"}));
  EXPECT_EQ(Valores(xj, "perRef"), (L{"2025-07", "2025-07"}));
  EXPECT_EQ(Valores(xj, "ideDmDev"), (L{"1-1", "FOLHA-2025-07-B"}));  // the S-1200's of July
  EXPECT_EQ(Valores(xj, "vrLiq"), (L{"1800.00", "460.00"}));
  // a second preparation of July: his S-1210, not sent yet, is compared
  // again (a receipt calculated again would change it) and nothing is
  // recorded, as it says the same; once processed too (a receipt calculated
  // again is rectified), and sent and waiting for its return he is no
  // candidate (the generation would only be refused)
  TnMoxeSocialGravarEventoS1210 j2("1", EncodeDate(2025, 7, 1));
  EXPECT_EQ(j2.PrepararIniciaisS1210(1, 0, EncodeDate(2025, 7, 1), EncodeDate(2025, 7, 31), "", "")->RecordCount(), 1);
  EXPECT_EQ(j2.GravarEventoS1210(1, EncodeDate(2025, 7, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao), 0);
  EXPECT_TRUE(j2.Substituidos().empty());
  Exec(
      "UPDATE ESOCIALTRANSACAO SET STATUS = 8, RECIBO = '1.1.0000000000000000077' WHERE CODIGOEMPRESA = 1 "
      "AND "
      "EVENTO = 'S-1210'");
  TnMoxeSocialGravarEventoS1210 j3("1", EncodeDate(2025, 7, 1));
  EXPECT_EQ(
      j3.PrepararIniciaisS1210(1, 0, EncodeDate(2025, 7, 1), EncodeDate(2025, 7, 31), "", "")->RecordCount(),
      1);
  EXPECT_EQ(
      j3.GravarEventoS1210(1, EncodeDate(2025, 7, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao), 0);
  Exec("UPDATE ESOCIALTRANSACAO SET STATUS = 7 WHERE CODIGOEMPRESA = 1 AND EVENTO = 'S-1210'");
  TnMoxeSocialGravarEventoS1210 j4("1", EncodeDate(2025, 7, 1));
  EXPECT_EQ(
      j4.PrepararIniciaisS1210(1, 0, EncodeDate(2025, 7, 1), EncodeDate(2025, 7, 31), "", "")->RecordCount(),
      0);
  Exec("UPDATE ESOCIALTRANSACAO SET STATUS = 8 WHERE CODIGOEMPRESA = 1 AND EVENTO = 'S-1210'");

  TnMoxeSocialGravarEventoS1210 g("1", EncodeDate(2025, 8, 1));
  const std::string xg =
      XmlDe(g.GravarEventoS1210(1, EncodeDate(2025, 8, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao));
  EXPECT_EQ(Valido(xg, "evtPgtos"), "") << xg;
  EXPECT_EQ(Valores(xg, "dtPgto"), (L{"2025-08-05", "2025-08-05", "2025-08-29"}));
  EXPECT_EQ(Valores(xg, "tpPgto"), (L{"1", "1", "2"}));
  EXPECT_EQ(Valores(xg, "perRef"), (L{"2025-07", "2025-07", "2025-08"}));
  EXPECT_EQ(Valores(xg, "ideDmDev"), (L{"1-1", "FOLHA-2025-07-B", "RESC-2-0"}));
  EXPECT_EQ(Valores(xg, "vrLiq"), (L{"3070.72", "1387.59", "1380.00"}));

  // a receipt of a month whose payroll is not calculated: refused, naming it
  recibo(1, "2025-09-10", "2025-09-08");
  eventoFerias(1, "2025-09-10", 5020, 900.00);
  const int antes = Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO");
  TnMoxeSocialGravarEventoS1210 s("1", EncodeDate(2025, 9, 1));
  try {
    s.GravarEventoS1210(1, EncodeDate(2025, 9, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao);
    ADD_FAILURE() << "sem exceção";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("folha mensal de 09/2025"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("contrato 1"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), antes);
}

// The closing is recorded once per competence: a second one is refused
// while the first stands; after the reopening (S-1298) it is recorded again.
// A net paid in instalments (FUNCPERCALCULOPGTO): each instalment in the
// S-1210 of its own month, on its own date, under the calculation's payslip;
// a month paid only by an instalment has the worker among its candidates.
TEST_P(XmlPeriodicoseSocial, S1210ParcelasNoMesDeCadaUma) {
  Exec("UPDATE FUNCPERCALCULOPGTO SET VALORLIQUIDO = 2970.72 WHERE CODIGOFUNCCONTR = 1 AND CODIGOPERCALCULO = 1");
  Exec("INSERT INTO FUNCPERCALCULOPGTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATAPGTO, VALORLIQUIDO) "
       "VALUES (1, 1, 1, DATE '2025-09-10', 100.00)");
  using L = std::vector<std::string>;
  TnMoxeSocialGravarEventoS1210 a("1", EncodeDate(2025, 8, 1));
  const std::string xa =
      XmlDe(a.GravarEventoS1210(1, EncodeDate(2025, 8, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao));
  EXPECT_EQ(Valido(xa, "evtPgtos"), "") << xa;
  EXPECT_EQ(Valores(xa, "dtPgto"), (L{"2025-08-05", "2025-08-05"}));
  EXPECT_EQ(Valores(xa, "ideDmDev"), (L{"1-1", "FOLHA-2025-07-B"}));
  EXPECT_EQ(Valores(xa, "vrLiq"), (L{"2970.72", "1387.59"}));

  TnMoxeSocialGravarEventoS1210 s("1", EncodeDate(2025, 9, 1));
  auto candidatos = s.PrepararIniciaisS1210(1, 0, EncodeDate(2025, 9, 1), EncodeDate(2025, 9, 30), "", "");
  ASSERT_EQ(candidatos->RecordCount(), 1);
  EXPECT_EQ(Trim(candidatos->FieldByName("CPFFUNC")->AsString()), "52998224725");
  const std::string xs =
      XmlDe(s.GravarEventoS1210(1, EncodeDate(2025, 9, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao));
  EXPECT_EQ(Valido(xs, "evtPgtos"), "") << xs;
  EXPECT_EQ(Valores(xs, "dtPgto"), L{"2025-09-10"});
  EXPECT_EQ(Valores(xs, "tpPgto"), L{"1"});
  EXPECT_EQ(Valores(xs, "perRef"), L{"2025-07"});
  EXPECT_EQ(Valores(xs, "ideDmDev"), L{"1-1"});
  EXPECT_EQ(Valores(xs, "vrLiq"), L{"100.00"});
}

TEST_P(XmlPeriodicoseSocial, S1299UmFechamentoPorCompetencia) {
  using Op = TneSocialTipoOperacao;
  const std::int64_t f = TnMoxeSocialGravarEventoS1299::GravarEventoS1299(1, EncodeDate(2025, 7, 1), Op::ntoInclusao, 1, 0, 0);
  EXPECT_EQ(TnMoxeSocialGravarEventoS1299::PegarFechamentoVigente(1, EncodeDate(2025, 7, 1), 1), f);
  EXPECT_EQ(TnMoxeSocialGravarEventoS1299::PegarFechamentoVigente(1, EncodeDate(2025, 7, 1), 2), 0);
  const int antes = Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO");
  try {
    TnMoxeSocialGravarEventoS1299::GravarEventoS1299(1, EncodeDate(2025, 7, 1), Op::ntoInclusao, 1, 0, 0);
    ADD_FAILURE() << "sem exceção";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("07/2025"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("S-1298"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), antes);
  // another competence and the annual apuração close on their own
  TnMoxeSocialGravarEventoS1299::GravarEventoS1299(1, EncodeDate(2025, 8, 1), Op::ntoInclusao, 1, 0, 0);
  TnMoxeSocialGravarEventoS1298::GravarEventoS1298(1, EncodeDate(2025, 7, 1), Op::ntoInclusao, 1);
  EXPECT_EQ(TnMoxeSocialGravarEventoS1299::PegarFechamentoVigente(1, EncodeDate(2025, 7, 1), 1), 0);
  const std::int64_t g = TnMoxeSocialGravarEventoS1299::GravarEventoS1299(1, EncodeDate(2025, 7, 1), Op::ntoInclusao, 1, 0, 0);
  EXPECT_EQ(Valido(XmlDe(g), "evtFechaEvPer"), "") << XmlDe(g);
  // an excluded closing does not stand either
  Exec("UPDATE ESOCIALTRANSACAO SET STATUS = 13 WHERE CODIGOESOCIALTRANSACAO = " + std::to_string(g));
  EXPECT_EQ(TnMoxeSocialGravarEventoS1299::PegarFechamentoVigente(1, EncodeDate(2025, 7, 1), 1), 0);
  // the periodic events of a competence
  EXPECT_FALSE(TnMoxeSocialGravarEventoS1299::TemEventoPeriodicoCompetencia(1, EncodeDate(2025, 8, 1)));
  TnMoxeSocialGravarEventoS1210 p("1", EncodeDate(2025, 8, 1));
  p.GravarEventoS1210(1, EncodeDate(2025, 8, 1), "52998224725", Op::ntoInclusao);
  EXPECT_TRUE(TnMoxeSocialGravarEventoS1299::TemEventoPeriodicoCompetencia(1, EncodeDate(2025, 8, 1)));
}

// The closing's indicators follow its own apuração: December's annual
// S-1200 of the 13th salary makes the annual closing's evtRemun S and not
// the monthly one's; a payment (S-1210) is monthly only, so the annual
// closing has evtPgtos N; a termination of the month with calculated pay
// (S-2299 with verbasResc) is a remuneration of its month, one without pay
// is not.
TEST_P(XmlPeriodicoseSocial, S1299IndicadoresDaApuracao) {
  using Op = TneSocialTipoOperacao;
  TnMoxeSocialGravarEventoS1200 a("1", EncodeDate(2025, 12, 1));
  a.GravarEventoS1200(1, EncodeDate(2025, 12, 1), "52998224725", Op::ntoInclusao, 2);
  TnMoxeSocialGravarEventoS1210 p("1", EncodeDate(2025, 12, 1));
  p.GravarEventoS1210(1, EncodeDate(2025, 12, 1), "52998224725", Op::ntoInclusao);
  // Terminations recorded as sent: bond 2 on 20/08 with its pay calculated,
  // bond 1 on 10/09 without any.
  auto desligado = [](int transacao, int contrato, const char* data) {
    ExecutarSQLDireto(std::string("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, "
                                  "STATUS, DATA) VALUES (1, :T, 'S-2299', 8, DATE '") + data + "')",
                      VarArrayOf({transacao}));
    ExecutarSQLDireto("INSERT INTO ESOCIALDADOSS2299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, "
                      "COMPLEMENTAR) VALUES (1, :T, :C, 0)",
                      VarArrayOf({transacao, contrato}));
    ExecutarSQLDireto(std::string("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, "
                                  "DATAPGTORESC) VALUES (1, :C, 0, DATE '") + data + "', DATE '" + data + "')",
                      VarArrayOf({contrato}));
  };
  desligado(900201, 2, "2025-08-20");
  Exec("INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO) VALUES "
       "(1, 2, 0, 1, 1500.00)");
  desligado(900202, 1, "2025-09-10");
  const bool semPgtos = Pasta() == "v_S_01_00_00";
  using L = std::vector<std::string>;
  const struct {
    int mes, ind;
    const char* remun;
    const char* pgtos;
  } casos[] = {
      {12, 1, "N", "S"},  // December: the payment only, the S-1200 is annual
      {12, 2, "S", "N"},  // the year: the annual S-1200, no payment
      {8, 1, "S", "N"},   // August: the termination with pay
      {9, 1, "N", "N"},   // September: a termination without pay
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::to_string(k.mes) + "/" + std::to_string(k.ind));
    const std::string x =
        XmlDe(TnMoxeSocialGravarEventoS1299::GravarEventoS1299(1, EncodeDate(2025, k.mes, 1), Op::ntoInclusao, k.ind, 0, 0));
    EXPECT_EQ(Valido(x, "evtFechaEvPer"), "") << x;
    EXPECT_EQ(Valores(x, "perApur"), L{k.ind == 2 ? "2025" : (k.mes < 10 ? "2025-0" : "2025-") + std::to_string(k.mes)});
    EXPECT_EQ(Valores(x, "evtRemun"), L{k.remun});
    EXPECT_EQ(Valores(x, "evtPgtos"), semPgtos ? L{} : L{k.pgtos});
    for (const char* outro : {"evtComProd", "evtContratAvNP", "evtInfoComplPer"}) EXPECT_EQ(Valores(x, outro), L{"N"});
  }
}

// A closing declares what its period holds now: a remuneration withdrawn
// (never sent) leaves the pending closing recorded before saying evtRemun S,
// and it is replaced by one that says N (once: a second look finds it
// saying what the period holds); a payment taken away by an exclusion
// (S-3000) that counts is no payment of its month any more, one whose
// exclusion eSocial refused still is.
TEST_P(XmlPeriodicoseSocial, S1299SemOsEventosRetiradosOuExcluidos) {
  using Op = TneSocialTipoOperacao;
  using L = std::vector<std::string>;
  const TDateTime dezembro = EncodeDate(2025, 12, 1);
  auto status = [](std::int64_t t) {
    return ExecutarSQL(
               "SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = :C",
               VarArrayOf({static_cast<long long>(t)}))
        ->Fields(0)
        ->AsInteger();
  };
  auto mudar = [](std::int64_t t, int st) {
    ExecutarSQLDireto(
        "UPDATE ESOCIALTRANSACAO SET STATUS = :S, RECIBO = :R WHERE CODIGOEMPRESA = 1 AND "
        "CODIGOESOCIALTRANSACAO = :C",
        VarArrayOf(
            {st, "1.1.00000000000000" + std::to_string(100000 + t % 100000), static_cast<long long>(t)}));
  };
  TnMoxeSocialGravarEventoS1200 a("1", dezembro);
  const std::int64_t s1200 = a.GravarEventoS1200(1, dezembro, "52998224725", Op::ntoInclusao, 2);
  const std::int64_t anual =
      TnMoxeSocialGravarEventoS1299::GravarEventoS1299(1, dezembro, Op::ntoInclusao, 2, 0, 0);
  EXPECT_EQ(Valores(XmlDe(anual), "evtRemun"), L{"S"});
  EXPECT_EQ(RenovarFechamentoPendenteeSocial(1, dezembro, 2), 0) << "diz o que o período tem";
  mudar(s1200, 13);  // withdrawn, as the withdrawal screen does
  const std::int64_t novo = RenovarFechamentoPendenteeSocial(1, dezembro, 2);
  ASSERT_NE(novo, 0);
  EXPECT_EQ(status(anual), static_cast<int>(TneSocialStatusTransacao::nstSubstituida));
  const std::string x = XmlDe(novo);
  EXPECT_EQ(Valido(x, "evtFechaEvPer"), "") << x;
  EXPECT_EQ(Valores(x, "evtRemun"), L{"N"});
  EXPECT_EQ(RenovarFechamentoPendenteeSocial(1, dezembro, 2), 0);
  TomarFechamentoseSocialRenovados();

  TnMoxeSocialGravarEventoS1210 p("1", dezembro);
  const std::int64_t s1210 = p.GravarEventoS1210(1, dezembro, "52998224725", Op::ntoInclusao);
  mudar(s1210, 8);
  const std::int64_t s3000 = TnMoxeSocialGravarEventoS3000::GravarEventoS3000(1, s1210);
  if (Pasta() == "v_S_01_00_00") return;  // S-1.0 has no evtPgtos
  for (const auto& [st3000, pgtos] : {std::pair{0, "N"}, {3, "S"}}) {
    SCOPED_TRACE(st3000);
    mudar(s3000, st3000);
    const std::int64_t mensal =
        TnMoxeSocialGravarEventoS1299::GravarEventoS1299(1, dezembro, Op::ntoInclusao, 1, 0, 0);
    EXPECT_EQ(Valores(XmlDe(mensal), "evtPgtos"), L{pgtos});
    mudar(mensal, static_cast<int>(TneSocialStatusTransacao::nstSubstituida));
  }
}

// August closed (processed) with its one payment, then the payment excluded
// (S-3000): August is reopened (S-1298) before the exclusion. With the
// worker's contracts in force in August it stays open, awaiting its
// calculation, as a closing asked for it is refused (a month without
// movement is one with no contract in force), told with the command that
// creates its period; with the contracts ended in July it is closed again
// without movement.
TEST_P(XmlPeriodicoseSocial, S1299DepoisDaExclusaoSoSemContratosEmVigor) {
  using Op = TneSocialTipoOperacao;
  using L = std::vector<std::string>;
  const TDateTime agosto = EncodeDate(2025, 8, 1);
  for (const bool emVigor : {true, false}) {
    SCOPED_TRACE(emVigor);
    Exec("DELETE FROM ESOCIALXML WHERE CODIGOESOCIALTRANSACAO < 900000");
    for (const char* t : {"ESOCIALDADOSS1210", "ESOCIALDADOSS1298", "ESOCIALDADOSS1299", "ESOCIALDADOSS3000",
                          "ESOCIALTRANSACAO"})
      Exec(std::string("DELETE FROM ") + t + " WHERE CODIGOESOCIALTRANSACAO < 900000");
    if (!emVigor) Exec("UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-07-31'");
    TnMoxeSocialGravarEventoS1210 g("1", agosto);
    const std::int64_t s1210 = g.GravarEventoS1210(1, agosto, "52998224725", Op::ntoInclusao);
    const std::int64_t fechamento =
        TnMoxeSocialGravarEventoS1299::GravarEventoS1299(1, agosto, Op::ntoInclusao, 1, 0, 0);
    Exec("UPDATE ESOCIALTRANSACAO SET STATUS = 8, RECIBO = '1.1.000000000000000' || "
         "CAST(CODIGOESOCIALTRANSACAO AS VARCHAR(10)) WHERE CODIGOESOCIALTRANSACAO IN (" +
         std::to_string(s1210) + ", " + std::to_string(fechamento) + ")");
    TomarFechamentoseSocialRenovados();
    const std::int64_t s3000 = TnMoxeSocialGravarEventoS3000::GravarEventoS3000(1, s1210);
    auto depois = [&](const char* evento) {
      return Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = '" + std::string(evento) +
                    "' AND CODIGOESOCIALTRANSACAO > " + std::to_string(fechamento) +
                    " AND CODIGOESOCIALTRANSACAO < 900000");
    };
    EXPECT_EQ(depois("S-1298"), 1);
    const L avisos = TomarFechamentoseSocialRenovados();
    ASSERT_EQ(avisos.size(), 1u);
    if (emVigor) {
      EXPECT_EQ(depois("S-1299"), 0);
      EXPECT_GT(TnMoxeSocialGravarEventoS1298::PegarReaberturaVigente(1, agosto, 1), 0);
      EXPECT_EQ(TnMoxeSocialGravarEventoS1299::PegarFechamentoVigente(1, agosto, 1), 0);
      EXPECT_NE(
          avisos[0].find("antes do evento S-3000, e deixado aberto no eSocial, à espera do cálculo da "
                         "competência. Empresa 1 competência 08/2025: fechamento (S-1299) não gerado. A "
                         "competência não tem remuneração (S-1200) nem pagamento (S-1210), e 2 contrato(s) "
                         "da empresa estão em vigor nela (empresa/contrato: 1/1, 1/2)"),
          std::string::npos)
          << avisos[0];
      EXPECT_NE(avisos[0].find("(TnMoxDPCriarPeriodoCalculoAutomatico pCodigoTipoCalc=1 pCompetencia=08/2025 "
                               "pEmpresas=1)"),
                std::string::npos)
          << avisos[0];
    } else {
      ASSERT_EQ(depois("S-1299"), 1);
      const std::int64_t novo = TnMoxeSocialGravarEventoS1299::PegarFechamentoVigente(1, agosto, 1);
      ASSERT_GT(novo, s3000);
      const std::string x = XmlDe(novo);
      EXPECT_EQ(Valido(x, "evtFechaEvPer"), "") << x;
      EXPECT_EQ(Valores(x, "evtRemun"), L{"N"});
      if (Pasta() != "v_S_01_00_00") {
        EXPECT_EQ(Valores(x, "evtPgtos"), L{"N"});
      }
      EXPECT_NE(avisos[0].find("e fechado de novo pelo S-1299"), std::string::npos) << avisos[0];
    }
  }
}

// The 13th salary in two instalments (first, type 20, in November; second,
// type 21, in December, which pays the whole of it): both are payslips of
// the annual S-1200 (perApur the year), none of a monthly one, and their
// payments in S-1210 refer to the annual payslips by the year.
TEST_P(XmlPeriodicoseSocial, DecimoTerceiroEmParcelas) {
  for (const char* t : {"CALCULOEVENTO", "FUNCPERCALCULO"})
    Exec(std::string("DELETE FROM ") + t + " WHERE CODIGOPERCALCULO = 2");
  Periodo(8, 20, 2025, 11, EncodeDate(2025, 11, 28));
  Periodo(9, 21, 2025, 12, EncodeDate(2025, 12, 19));
  Calculado(1, 8);
  Calculado(1, 9);
  Item(1, 8, 1, 0, 1500.00);   // half of the 13th
  Item(1, 9, 1, 0, 3000.00);   // the whole 13th
  Item(1, 9, 3, 0, 250.00);    // its INSS
  Item(1, 9, 2, 0, 1500.00);   // (an earning here, standing for the rest of the pay)
  TnMoxeSocialGravarEventoS1200 a("1", EncodeDate(2025, 12, 1));
  auto candidatos = a.PrepararIniciaisS1200(1, 0, EncodeDate(2025, 12, 1), "", "", 2);
  EXPECT_EQ(candidatos->RecordCount(), 1);
  const std::string x13 =
      XmlDe(a.GravarEventoS1200(1, EncodeDate(2025, 12, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao, 2));
  EXPECT_EQ(Valido(x13, "evtRemun"), "") << x13;
  using L = std::vector<std::string>;
  EXPECT_EQ(Valores(x13, "indApuracao"), L{"2"});
  EXPECT_EQ(Valores(x13, "perApur"), L{"2025"});
  EXPECT_EQ(Valores(x13, "ideDmDev"), (L{"8-1", "9-1"}));
  // November has no monthly payslip of the worker: the first instalment is not one
  TnMoxeSocialGravarEventoS1200 m("1", EncodeDate(2025, 11, 1));
  EXPECT_EQ(m.PrepararIniciaisS1200(1, 0, EncodeDate(2025, 11, 1), "", "", 1)->RecordCount(), 0);
  EXPECT_THROW(m.GravarEventoS1200(1, EncodeDate(2025, 11, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao, 1),
               Exception);
  const struct {
    int mes;
    L dtPgto, perRef, ide, vrLiq;
  } pagamentos[] = {{11, {"2025-11-28"}, {"2025"}, {"8-1"}, {"1500.00"}},
                    {12, {"2025-12-19"}, {"2025"}, {"9-1"}, {"4250.00"}}};  // 3000 + 1500 - 250
  for (const auto& p : pagamentos) {
    TnMoxeSocialGravarEventoS1210 g("1", EncodeDate(2025, p.mes, 1));
    const std::string x =
        XmlDe(g.GravarEventoS1210(1, EncodeDate(2025, p.mes, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao));
    EXPECT_EQ(Valido(x, "evtPgtos"), "") << x;
    EXPECT_EQ(Valores(x, "dtPgto"), p.dtPgto);
    EXPECT_EQ(Valores(x, "perRef"), p.perRef);
    EXPECT_EQ(Valores(x, "ideDmDev"), p.ide);
    EXPECT_EQ(Valores(x, "vrLiq"), p.vrLiq);
  }
}

// Every transaction the writers record is an eSocial declaration
// (ESCRITURACAO 1), which the rectification, exclusion and report screens
// select on.
TEST_P(XmlPeriodicoseSocial, TransacoesGravadasComoeSocial) {
  TnMoxeSocialGravarEventoS1200 w("1", EncodeDate(2025, 7, 1));
  w.GravarEventoS1200(1, EncodeDate(2025, 7, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao, 1);
  TnMoxeSocialGravarEventoS1299::GravarEventoS1299(1, EncodeDate(2025, 7, 1), TneSocialTipoOperacao::ntoInclusao, 1, 0, 0);
  {
    TnLoteGravacaoeSocial lote;
    TnMoxeSocialGravarEventoS1210 g("1", EncodeDate(2025, 8, 1));
    g.GravarEventoS1210(1, EncodeDate(2025, 8, 1), "52998224725", TneSocialTipoOperacao::ntoInclusao);
    lote.Concluir();
  }
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO < 900000"), 3);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO < 900000 AND ESCRITURACAO = 1"), 3);
}

inline std::string NomeXmlPer(const ::testing::TestParamInfo<std::tuple<TTipoCon, XmlPerVersao>>& i) {
  return std::string(std::get<1>(i.param).Pasta).substr(2);
}

inline const XmlPerVersao kXmlPerVersoes[] = {
    {12, "v_S_01_03_00"}, {11, "v_S_01_02_00"}, {9, "v_S_01_01_00"}, {7, "v_S_01_00_00"}};

}  // namespace pl::teste
