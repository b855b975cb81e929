/*
 * Parameterised GoogleTest cases that insert literal rows, run the audit SQL texts or the
 * recording routine on them, and compare whole result lists. No helper takes a connection: they
 * share the current one, which SetUp opens and TearDown closes, so they work only inside a running
 * test. The second fixture inherits this and adds in-memory input rows and a reader of what was
 * stored. Each fixture needs its own INSTANTIATE_TEST_SUITE_P, and since TEST_P defines non-inline
 * members, a test program can include this in one translation unit only.
 */
#pragma once
// Cases run unchanged on Firebird and on PostgreSQL: the sending and payment
// date-times of the native eSocial audits, and the recording of the DCTFWeb
// tax codes an audit found.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/employercontributions/nMoxSQLAuditoriasNativas.h"
#include "wagecore/employercontributions/nMoxUtilsAuditoriasNativas.h"

namespace teste {

using TSQLAud = TnMoxSQLAuditoriasNativas;

class CasosAuditoriasNativas : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    // The skip returns from SetUp with db_ still null. GoogleTest then passes over the test body
    // but still calls TearDown, which therefore has to cope with a database that was never opened.
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    // The setting lives outside the fixture and one case switches it off midway, so it is set
    // again before each test rather than once for the suite.
    pl::nConfig().SetValor("UtilizaAuditoria", "1");
  }
  // Puts the setting back to "0" so that tests running later in the same process do not inherit
  // it, and closes the connection while the database object it belongs to still exists.
  void TearDown() override {
    pl::nConfig().SetValor("UtilizaAuditoria", "0");
    pl::FecharConexao();
    db_.reset();
  }

  static void Sql(const std::string& sql) { pl::ExecutarSQLDireto(sql); }
  static pl::Variant Dia(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }

  // Worker `contrato` of company 1, person `contrato` with CPF "000000000NN".
  static void Trabalhador(int contrato, int categoria) {
    // Ten zeros go before the number, so contract 1 gets '00000000001', the 11 digits of a CPF.
    // Keep contracts to one digit: 10 would give 12 characters.
    const std::string c = std::to_string(contrato);
    Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, CPFFUNC) VALUES (" + c + ", '0000000000" + c + "')");
    Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
        "CATEGESOCIAL) VALUES (1, " + c + ", " + c + ", 1, DATE '2020-01-01', " + std::to_string(categoria) + ")");
  }
  // EVENTO is 'S-1200' on each transaction, even on 701 and 702, which the terminations test ties
  // to S-2299 and S-2399. There the link comes from the ESOCIALDADOS row, not from this column.
  static void Transacao(int codigo, int status, const std::string& dataHora) {
    Sql("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, DATAHORALCTO) "
        "VALUES (1, " + std::to_string(codigo) + ", 'S-1200', " + std::to_string(status) + ", TIMESTAMP '" +
        dataHora + "')");
  }
  // A payroll of type `tipo`, paid on `pgto`, with one event of structure
  // `estrut` recorded at `dataHora`; `gerar` 0: not reported to eSocial.
  static void Folha(int periodo, int tipo, int contrato, int evento, const std::string& estrut,
                    const std::string& dataHora, const std::string& pgto = "2025-07-05", int gerar = 1) {
    // Each call inserts a new EVENTO and a new PERIODOCALCULO, so `evento` and `periodo` must be
    // numbers the test has not used yet. The competence is fixed at June 2025; only the payment
    // date and the recording time vary.
    const std::string p = std::to_string(periodo), f = std::to_string(contrato), e = std::to_string(evento);
    Sql("INSERT INTO EVENTO (CODIGOEVENTO, CODIGOESTRUT) VALUES (" + e + ", '" + estrut + "')");
    Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (1, " + p +
        ", " + std::to_string(tipo) + ", DATE '2025-06-01')");
    Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATAPGTOFOLHA, "
        "GERARESOCIAL) VALUES (1, " + f + ", " + p + ", DATE '" + pgto + "', " + std::to_string(gerar) + ")");
    Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, DATAHORALCTO) "
        "VALUES (1, " + f + ", " + p + ", " + e + ", TIMESTAMP '" + dataHora + "')");
  }

  // One result row in comparable form. The time is kept as text so that a null column and a
  // difference of one second both show up in a plain comparison.
  struct TLinha {
    std::string origem;
    std::string cpf;
    int codigo;
    std::string dataHora;
    // Needed for EXPECT_EQ on whole vectors, which checks the number and the order of rows along
    // with their contents.
    bool operator==(const TLinha&) const = default;
  };
  static std::string Texto(const pl::TField* f) {
    return f->IsNull() ? "null" : pl::FormatDateTime("yyyy-mm-dd hh:nn:ss", f->AsDateTime());
  }
  // The rows of a payment text for company 1 and June 2025.
  static std::vector<TLinha> Pagamentos(const std::string& sql, bool comOrigem = true) {
    // The dates run from 1 June to 31 July, a month past the competence, so a payroll of June paid
    // on 5 July falls inside and one paid on 5 August falls outside.
    auto ds = pl::ExecutarSQL(sql, pl::Variant{1, Dia(2025, 6, 1), Dia(2025, 7, 31)});
    std::vector<TLinha> r;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      // Columns are read by position. With an origin they are origin, CPF, code, time (0 to 3);
      // without one, CPF, code, time (0 to 2), so the base moves by one.
      const int base = comOrigem ? 1 : 0;
      // The origin is trimmed because a text column joining names of different lengths, such as
      // FOLHA and RECIBOFERIAS, can come back padded with blanks.
      r.push_back({comOrigem ? pl::Trim(ds->Fields(0)->AsString()) : "", ds->Fields(base)->AsString(),
                   ds->Fields(base + 1)->AsInteger(), Texto(ds->Fields(base + 2))});
    }
    return r;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
};

TEST_P(CasosAuditoriasNativas, EnvioDoS1200EPagamentoCalculadoAMeiaNoite) {
  Trabalhador(1, 101);
  Trabalhador(2, 101);
  // Contract 1 calculated exactly at midnight, the moment its S-1200 was
  // stamped: the payment counts one second later, so it is the later one.
  Folha(10, 1, 1, 100, "01.01", "2025-06-30 00:00:00");
  Folha(11, 5, 2, 101, "01.01", "2025-06-30 10:00:00");  // type 5: not in the texts
  // A second, older event in contract 1's payroll. The single row expected at the end shows that
  // the latest time counts; the earliest would give 2025-06-29 08:15:00. Event 101 already exists
  // from the Folha call just above.
  Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, DATAHORALCTO) "
      "VALUES (1, 1, 10, 101, TIMESTAMP '2025-06-29 08:15:00')");
  // Statuses 8 and 15 are expected back and 3 is not. The higher number, 501, has the earlier
  // time, so ordering by code and ordering by time give different lists.
  Transacao(500, 8, "2025-06-30 00:00:00");
  Transacao(501, 15, "2025-06-29 09:00:00");
  Transacao(502, 3, "2025-07-01 09:00:00");  // not processed
  for (int t : {500, 501, 502})
    Sql("INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC) VALUES (1, " +
        std::to_string(t) + ", DATE '2025-06-01', '00000000001')");

  auto envios = pl::ExecutarSQL(TSQLAud::SQLEnviosDataHoraS1200(), pl::Variant{1, Dia(2025, 6, 1)});
  std::vector<std::string> vistos;
  for (envios->First(); !envios->Eof(); envios->Next())
    vistos.push_back(envios->FieldByName("CODIGOESOCIALTRANSACAO")->AsString() + " " +
                     Texto(envios->FieldByName("DATAHORALCTO")));
  // Oldest first. Transaction 500 keeps its exact midnight: the extra second is added to payments,
  // not to sendings.
  EXPECT_EQ(vistos, (std::vector<std::string>{"501 2025-06-29 09:00:00", "500 2025-06-30 00:00:00"}));

  // 00:00:00 became 00:00:01, one second after sending 500, so a comparison of the two sees the
  // payment as later. Contract 2 has only the type 5 payroll and gives no row.
  EXPECT_EQ(Pagamentos(TSQLAud::SQLPagamentosDataHoraS1200()),
            (std::vector<TLinha>{{"FOLHA", "00000000001", 1, "2025-06-30 00:00:01"}}));
}

TEST_P(CasosAuditoriasNativas, PagamentosDoS1210PorOrigem) {
  Trabalhador(1, 101);
  Trabalhador(2, 111);  // category 111: its payroll is not reported
  Trabalhador(3, 101);
  Folha(10, 1, 1, 100, "01.01", "2025-07-02 10:00:00");
  // Structures "97.08.01" and "01.01.16.05" of the normal payroll are left out.
  Sql("INSERT INTO EVENTO (CODIGOEVENTO, CODIGOESTRUT) VALUES (900, '97.08.01')");
  // Recorded a day after event 100 on purpose: if this structure counted, the FOLHA row would show
  // 2025-07-03 instead of 2025-07-02.
  Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, DATAHORALCTO) "
      "VALUES (1, 1, 10, 900, TIMESTAMP '2025-07-03 10:00:00')");
  Folha(11, 1, 2, 101, "01.01", "2025-07-04 10:00:00");
  Folha(12, 1, 3, 102, "01.01", "2025-07-04 10:00:00", "2025-08-05");  // paid outside the dates
  Folha(13, 2, 3, 103, "01.01", "2025-07-04 10:00:00", "2025-07-05", 0);  // not reported to eSocial
  // A vacation receipt of contract 3 paid in June.
  Sql("INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
      "DATAPGTO) VALUES (1, 3, DATE '2024-03-01', DATE '2025-06-10', 1, DATE '2025-06-08')");
  // Recorded on 7 June for a receipt paid on 8 June. The expected row carries the recording time;
  // the payment date only decides whether the receipt falls within the dates.
  Sql("INSERT INTO FERIASEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
      "CODIGOEVENTO, DATAHORALCTO) VALUES (1, 3, DATE '2024-03-01', DATE '2025-06-10', 1, 50, "
      "TIMESTAMP '2025-06-07 16:20:00')");
  // A normal termination of contract 1 and a collective-agreement one (type 5 with a union) of contract 3.
  Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, DATAPGTORESC) "
      "VALUES (1, 1, 1, 1, DATE '2025-07-10')");
  Sql("INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, DATAHORALCTO) "
      "VALUES (1, 1, 1, 60, TIMESTAMP '2025-07-09 11:00:00')");
  Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, DATAPGTORESC, "
      "CODIGOSINDDISSIDIOEMP) VALUES (1, 3, 2, 5, DATE '2025-07-10', 4)");
  // The agreement termination gets an event and a payment date like the normal one, so its absence
  // from the result can come only from its type and union.
  Sql("INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, DATAHORALCTO) "
      "VALUES (1, 3, 2, 60, TIMESTAMP '2025-07-09 12:00:00')");
  // A payment to a third party of a reported service, and one of another service.
  Sql("INSERT INTO TERCEIRO (CODIGOTERC, CPFTERC) VALUES (7, '99999999999')");
  Sql("INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, DATAPGTO) VALUES (1, 7, DATE '2025-06-01', 1, "
      "DATE '2025-06-20')");
  // Recorded exactly at midnight, so the rule of the extra second is checked for third parties
  // too: 00:00:00 is expected as 00:00:01.
  Sql("INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, DATAHORALCTO) "
      "VALUES (1, 7, DATE '2025-06-01', 1, 9003, TIMESTAMP '2025-06-19 00:00:00')");
  Sql("INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, DATAPGTO) VALUES (1, 7, DATE '2025-06-01', 2, "
      "DATE '2025-06-21')");
  // Same person, a later time and another service. If service 9001 counted, there would be a
  // second TERCEIROS row or a time of 22 June.
  Sql("INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, DATAHORALCTO) "
      "VALUES (1, 7, DATE '2025-06-01', 2, 9001, TIMESTAMP '2025-06-22 00:00:00')");

  auto linhas = Pagamentos(TSQLAud::SQLPagamentosDataHoraS1210());
  // The case does not depend on the order in which the sources are joined. Origin and then code is
  // enough to fix the order, as no two expected rows share both.
  std::sort(linhas.begin(), linhas.end(), [](const TLinha& a, const TLinha& b) {
    return a.origem != b.origem ? a.origem < b.origem : a.codigo < b.codigo;
  });
  // One row per origin. Contract 2 is missing because of its category, and contract 3 appears only
  // through its vacation receipt, its two payrolls and its termination being left out.
  EXPECT_EQ(linhas, (std::vector<TLinha>{{"FOLHA", "00000000001", 1, "2025-07-02 10:00:00"},
                                         {"RECIBOFERIAS", "00000000003", 3, "2025-06-07 16:20:00"},
                                         {"RESCISAO", "00000000001", 1, "2025-07-09 11:00:00"},
                                         {"TERCEIROS", "99999999999", 7, "2025-06-19 00:00:01"}}));
}

// Both contracts get the same kind of termination and differ only in category, so each text must
// pick its own contract and ignore the other.
TEST_P(CasosAuditoriasNativas, DesligamentosComESemVinculo) {
  Trabalhador(1, 101);
  Trabalhador(2, 721);  // no employment bond: S-2399
  for (int f : {1, 2}) {
    const std::string c = std::to_string(f);
    Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, DATARESC, DATAPGTORESC) "
        "VALUES (1, " + c + ", 1, 1, DATE '2025-06-15', DATE '2025-06-20')");
    // The contract number becomes the hour, 01:00 for contract 1 and 02:00 for contract 2, so a
    // row taken from the wrong contract also shows a wrong time.
    Sql("INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, DATAHORALCTO) "
        "VALUES (1, " + c + ", 1, 60, TIMESTAMP '2025-06-18 0" + c + ":00:00')");
    Transacao(700 + f, 8, "2025-06-19 10:00:00");
  }
  Sql("INSERT INTO ESOCIALDADOSS2299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, COMPLEMENTAR) "
      "VALUES (1, 701, 1, 1)");
  Sql("INSERT INTO ESOCIALDADOSS2399 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, COMPLEMENTAR) "
      "VALUES (1, 702, 2, 1)");

  // These texts return no origin column, hence the false, and the origin is compared as an empty
  // string.
  EXPECT_EQ(Pagamentos(TSQLAud::SQLPagamentosDataHoraS2299(), false),
            (std::vector<TLinha>{{"", "00000000001", 1, "2025-06-18 01:00:00"}}));
  EXPECT_EQ(Pagamentos(TSQLAud::SQLPagamentosDataHoraS2399(), false),
            (std::vector<TLinha>{{"", "00000000002", 2, "2025-06-18 02:00:00"}}));

  // The sending texts are checked in pairs with the one CPF each must return, first with dates
  // that contain the termination and then with dates that do not.
  for (const auto& [sql, cpf] : {std::pair{TSQLAud::SQLEnviosDataHoraS2299(), "00000000001"},
                                 std::pair{TSQLAud::SQLEnviosDataHoraS2399(), "00000000002"}}) {
    auto ds = pl::ExecutarSQL(sql, pl::Variant{1, Dia(2025, 6, 1), Dia(2025, 6, 30)});
    // Stops the test here when the row is missing, before fields are read from an empty result.
    ASSERT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(ds->FieldByName("CPFFUNC")->AsString(), cpf);
    EXPECT_EQ(Texto(ds->FieldByName("DATAHORALCTO")), "2025-06-19 10:00:00");
    // The termination, payment, calculation and sending dates are all in June, so July must give
    // nothing whichever of them the text filters on.
    auto fora = pl::ExecutarSQL(sql, pl::Variant{1, Dia(2025, 7, 1), Dia(2025, 7, 31)});
    EXPECT_EQ(fora->RecordCount(), 0);
  }
}

// --- recording of the tax codes found -----------------------------------------------------

class CasosInserirAuditoria : public CasosAuditoriasNativas {
 protected:
  struct TLinhaAud {
    int empresa;
    std::string descricao, origem;
  };
  // Shorthand for rows that share one company; the order of the list is kept.
  static std::unique_ptr<pl::TnClientDataSet> Linhas(const std::vector<std::pair<std::string, std::string>>& linhas,
                                                     int empresa = 1) {
    std::vector<TLinhaAud> l;
    for (const auto& [descricao, origem] : linhas) l.push_back({empresa, descricao, origem});
    return LinhasEmpresas(l);
  }
  // Builds the input dataset in memory. Fields have to be declared before CreateDataSet, and an
  // empty list still gives a usable dataset with columns and no rows. The caller owns the result;
  // in calls such as *Linhas(...) the temporary lives until the call has returned.
  static std::unique_ptr<pl::TnClientDataSet> LinhasEmpresas(const std::vector<TLinhaAud>& linhas) {
    auto ds = std::make_unique<pl::TnClientDataSet>();
    ds->AddField("CODIGOEMPRESA", pl::ftInteger);
    ds->AddField("DESCRICAO", pl::ftString, 100);
    ds->AddField("ORIGEMSTATUS", pl::ftString, 40);
    ds->CreateDataSet();
    for (const auto& [empresa, descricao, origem] : linhas) {
      ds->Append();
      ds->FieldByName("CODIGOEMPRESA")->SetValue(empresa);
      ds->FieldByName("DESCRICAO")->SetValue(descricao);
      ds->FieldByName("ORIGEMSTATUS")->SetValue(origem);
      ds->Post();
    }
    return ds;
  }
  // Lists the stored codes as "company month/year code-variation", for example "1 06/2025 1082-1".
  // The ORDER BY makes the lists comparable on both databases. It reads through the current
  // connection, so rows of an open transaction are seen as well.
  static std::vector<std::string> Gravadas() {
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, COMPET, CODIGOIMPOSTODCTFWEB, VARIACAOIMPOSTODCTFWEB FROM AUDITORIAESOCIALEMPRESAS "
        "ORDER BY CODIGOEMPRESA, COMPET, CODIGOIMPOSTODCTFWEB, VARIACAOIMPOSTODCTFWEB");
    std::vector<std::string> r;
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back(ds->Fields(0)->AsString() + " " + pl::FormatDateTime("mm/yyyy", ds->Fields(1)->AsDateTime()) + " " +
                  ds->Fields(2)->AsString() + "-" + ds->Fields(3)->AsString());
    return r;
  }
  // Each row tests one limit of the deletion: 1138 is of the company and month being recorded,
  // 1099 is of another month and 1082 of another company. The detail row must go together with the
  // codes it belongs to.
  static void Anteriores() {
    Sql("INSERT INTO AUDITORIAESOCIALEMPRESAS (CODIGOEMPRESA, COMPET, CODIGOIMPOSTODCTFWEB, VARIACAOIMPOSTODCTFWEB) "
        "VALUES (1, DATE '2025-06-01', 1138, 1)");
    Sql("INSERT INTO AUDITORIAESOCIALEMPRESAS (CODIGOEMPRESA, COMPET, CODIGOIMPOSTODCTFWEB, VARIACAOIMPOSTODCTFWEB) "
        "VALUES (1, DATE '2025-05-01', 1099, 1)");
    Sql("INSERT INTO AUDITORIAESOCIALEMPRESAS (CODIGOEMPRESA, COMPET, CODIGOIMPOSTODCTFWEB, VARIACAOIMPOSTODCTFWEB) "
        "VALUES (2, DATE '2025-06-01', 1082, 1)");
    Sql("INSERT INTO AUDITORIAESOCIALDETALHE (CODIGOEMPRESA, COMPET, CODIGOREGRA) VALUES (1, DATE '2025-06-01', 107)");
  }
};

TEST_P(CasosInserirAuditoria, SubstituiOsCodigosDaEmpresaNaCompetencia) {
  Anteriores();
  auto linhas = Linhas({{"1082-01 INSS empregados", "Divergente"},
                        {"1082-01 outra linha do mesmo código", "Divergente"},
                        {"1099-01 Contribuição", "Validado pelo usuário"},
                        {"1138-01 Patronal", "V"},
                        {"1170-05 Terceiros", ""},
                        {"1646-07 RAT", "Pendente"}});
  // The 17th is passed, yet the rows stored under 1 June are replaced, so the date is taken as its
  // month. The repeated 1082-01 is recorded once, and the rows with status "V", "Validado pelo
  // usuário" or blank are not recorded. The old 1138-1 goes too, as its new row is one of those.
  TnMoxUtilsAuditoriasNativas::InserirAuditoriaESocialEmpresas(pl::EncodeDate(2025, 6, 17), *linhas);
  EXPECT_EQ(Gravadas(), (std::vector<std::string>{"1 05/2025 1099-1", "1 06/2025 1082-1", "1 06/2025 1646-7",
                                                  "2 06/2025 1082-1"}));
  auto det = pl::ExecutarSQL("SELECT COUNT(*) FROM AUDITORIAESOCIALDETALHE");
  EXPECT_EQ(det->Fields(0)->AsInteger(), 0);
}

TEST_P(CasosInserirAuditoria, DesligadaOuSemLinhasNadaMuda) {
  Anteriores();
  const std::vector<std::string> antes = Gravadas();
  // With the setting off, even a divergent row that would otherwise be recorded must change
  // nothing.
  pl::nConfig().SetValor("UtilizaAuditoria", "0");
  TnMoxUtilsAuditoriasNativas::InserirAuditoriaESocialEmpresas(pl::EncodeDate(2025, 6, 1),
                                                               *Linhas({{"1082-01 INSS", "Divergente"}}));
  EXPECT_EQ(Gravadas(), antes);
  // Switched on again so that the next call depends on the empty dataset alone. Without rows the
  // earlier codes stay; they are not cleared.
  pl::nConfig().SetValor("UtilizaAuditoria", "1");
  TnMoxUtilsAuditoriasNativas::InserirAuditoriaESocialEmpresas(pl::EncodeDate(2025, 6, 1), *Linhas({}));
  EXPECT_EQ(Gravadas(), antes);
}

TEST_P(CasosInserirAuditoria, FalhaDesfazTudo) {
  Anteriores();
  const std::vector<std::string> antes = Gravadas();
  // "1646-07" and "1646-7 " are two keys but one code and variation: with a
  // unique index the second insert fails after the deletes ran.
  Sql("CREATE UNIQUE INDEX UX_AUDITORIAESOCIALEMPRESAS ON AUDITORIAESOCIALEMPRESAS (CODIGOEMPRESA, COMPET, "
      "CODIGOIMPOSTODCTFWEB, VARIACAOIMPOSTODCTFWEB)");
  // The index can be created because the rows of Anteriores are distinct. The call must then
  // throw, and reaching ADD_FAILURE means that the duplicate was accepted.
  try {
    TnMoxUtilsAuditoriasNativas::InserirAuditoriaESocialEmpresas(
        pl::EncodeDate(2025, 6, 1), *Linhas({{"1646-07 RAT", "Divergente"}, {"1646-7  RAT", "Divergente"}}));
    ADD_FAILURE();
  } catch (const pl::Exception& e) {
    // rfind from position 0 tests that the message starts with this prefix. What follows is not
    // compared, so the case holds whatever text the database adds.
    EXPECT_EQ(std::string(e.what()).rfind("Erro ao inserir auditoria: ", 0), 0u) << e.what();
  }
  // The deleted 1138-1 must be back. On PostgreSQL this query also needs the failed transaction to
  // have been rolled back, since an aborted one refuses further statements.
  EXPECT_EQ(Gravadas(), antes);
}

// Rows of two companies: the earlier codes of both go in the competence,
// each company gets its own codes.
TEST_P(CasosInserirAuditoria, DuasEmpresasNasLinhas) {
  Anteriores();
  Sql("INSERT INTO AUDITORIAESOCIALDETALHE (CODIGOEMPRESA, COMPET, CODIGOREGRA) VALUES (2, DATE '2025-06-01', 101)");
  // Company 3 has a detail row in the same month but no row in the input, so it marks the limit of
  // what may be deleted.
  Sql("INSERT INTO AUDITORIAESOCIALDETALHE (CODIGOEMPRESA, COMPET, CODIGOREGRA) VALUES (3, DATE '2025-06-01', 101)");
  TnMoxUtilsAuditoriasNativas::InserirAuditoriaESocialEmpresas(
      pl::EncodeDate(2025, 6, 30), *LinhasEmpresas({{1, "1138-01 Patronal", "Divergente"},
                                                                  {2, "1646-07 RAT", "Divergente"},
                                                                  {2, "1099-01 Contribuição", "V"}}));
  // Company 1 had 1138-1 before and gets it again, which works only if the deletion comes before
  // the insert. Company 2 loses 1082-1 and gains 1646-7, while its "V" row is not recorded.
  EXPECT_EQ(Gravadas(), (std::vector<std::string>{"1 05/2025 1099-1", "1 06/2025 1138-1", "2 06/2025 1646-7"}));
  auto det = pl::ExecutarSQL("SELECT CODIGOEMPRESA FROM AUDITORIAESOCIALDETALHE");
  ASSERT_EQ(det->RecordCount(), 1);
  EXPECT_EQ(det->Fields(0)->AsInteger(), 3);
}

// Called inside the caller's transaction: the caller's pending row is not
// committed by the operation and goes with the caller's rollback, together
// with what the operation recorded.
TEST_P(CasosInserirAuditoria, DentroDaTransacaoDoChamador) {
  Anteriores();
  const std::vector<std::string> antes = Gravadas();
  // The same connection the SQL helpers use, so the transaction opened here also covers their
  // statements and those of the operation.
  pl::TnDMConexao& con = *pl::nDMConexao();
  con.StartTransaction();
  Sql("INSERT INTO AUDITORIAESOCIALEMPRESAS (CODIGOEMPRESA, COMPET, CODIGOIMPOSTODCTFWEB, VARIACAOIMPOSTODCTFWEB) "
      "VALUES (9, DATE '2025-06-01', 1170, 5)");
  TnMoxUtilsAuditoriasNativas::InserirAuditoriaESocialEmpresas(pl::EncodeDate(2025, 6, 1),
                                                               *Linhas({{"1082-01 INSS", "Divergente"}}));
  // The operation must leave the transaction open: neither its success nor its own error handling
  // may end one it did not start.
  EXPECT_TRUE(con.InTransaction());
  // Read before the commit. Company 9's pending row is there beside the new 1082-1, and the old
  // 1138-1 is already gone.
  EXPECT_EQ(Gravadas(), (std::vector<std::string>{"1 05/2025 1099-1", "1 06/2025 1082-1", "2 06/2025 1082-1",
                                                  "9 06/2025 1170-5"}));
  con.RollBack();
  EXPECT_FALSE(con.InTransaction());
  // The rollback brings back 1138-1, which the operation had deleted, and removes company 9's row.
  // The second half therefore starts from the same data and can insert that row again.
  EXPECT_EQ(Gravadas(), antes);

  // With the caller's commit both stay.
  con.StartTransaction();
  Sql("INSERT INTO AUDITORIAESOCIALEMPRESAS (CODIGOEMPRESA, COMPET, CODIGOIMPOSTODCTFWEB, VARIACAOIMPOSTODCTFWEB) "
      "VALUES (9, DATE '2025-06-01', 1170, 5)");
  TnMoxUtilsAuditoriasNativas::InserirAuditoriaESocialEmpresas(pl::EncodeDate(2025, 6, 1),
                                                               *Linhas({{"1082-01 INSS", "Divergente"}}));
  con.Commit();
  EXPECT_EQ(Gravadas(), (std::vector<std::string>{"1 05/2025 1099-1", "1 06/2025 1082-1", "2 06/2025 1082-1",
                                                  "9 06/2025 1170-5"}));
}

}  // namespace teste
