#pragma once
// Cases of the services of a transfer: the month's calculation copied into a
// type-80 period of the destination, the acquisition periods closed at the
// transfer date, and the leave and acquisition-period SQL texts.
#include "staffdesk/tests/support/CasosTransferencia.h"

namespace teste {

// The month of contract 4: its July period 1 with two events, a type-7 period
// 2 of the same month with its history; company 2 has periods 3 (type 1) and 4
// (type 7) of July.
inline void CalculoDoMes() {
  CasosTransferencia::Periodo(1, 2, 7, pl::EncodeDate(2025, 7, 1));
  CasosTransferencia::Periodo(2, 4, 7, pl::EncodeDate(2025, 7, 1));
  Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATACARGO, SEQCALCULO, "
      "ORIGEMDADO, GERARESOCIAL) VALUES (1, 4, 1, DATE '2024-02-01', 3, 1, '1')");
  for (const auto& [evento, valor] : std::vector<std::pair<int, double>>{{100, 3000.0}, {200, 240.5}})
    Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
        "REFEREVENTO, VALOREVENTO, ORIGEMDADO) VALUES (1, 4, 1, :E, 1, 30, :V, 1)",
        pl::VarArrayOf({evento, valor}));
  for (const auto& [per, seq] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}})
    Sql("INSERT INTO HISTCALCULOMENSAL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, SEQ, DATACARGO) VALUES "
        "(1, 4, :P, :S, DATE '2024-02-01')",
        pl::VarArrayOf({per, seq}));
}

// The copy of contract 4 of company 1 to the destination given.
inline void PrepararCopia(staffdesk::TnmoxOTransfFuncCalc& calc, const char* empresa, const char* contrato,
                          pl::TDateTime data) {
  calc.CodigoEmpresaOrig = "1";
  calc.CodigoFuncContrOrig = "4";
  calc.CodigoEmpresaDest = empresa;
  calc.CodigoFuncContrDest = contrato;
  calc.DataTransf = data;
}

#define CASOS_TRANSFERENCIA_SERVICOS(Fixture)                                                                    \
  TEST_F(Fixture, MonthIsRecalculatedAndCopiedIntoATransferPeriod) {                                            \
    CalculoDoMes();                                                                                             \
    auto& calc = *staffdesk::TnmoxOTransfFuncCalcInstancia::GetInstance();                                     \
    PrepararCopia(calc, "2", "40", pl::EncodeDate(2025, 7, 16));                                                \
    calc.DataPgto = pl::EncodeDate(2025, 8, 5);                                                                 \
    std::string pedido;                                                                                         \
    calc.ExecutarRunner = [&](TCalculoFolha& r) {                                                               \
      pedido = r.Empresas + "/" + r.Funcs + " " + pl::FormatDateTime("dd/mm/yyyy", r.Compet) + "-" +            \
               pl::FormatDateTime("dd/mm/yyyy", r.DataFinal) + " " + r.CaptionForm + (r.Recalcular ? " R" : "") +  \
               (r.MultiCalculo ? " M" : "") + (r.PermitirCancelar ? " C" : "");                                 \
      Sql("UPDATE CALCULOEVENTO SET VALOREVENTO = 3100 WHERE CODIGOEVENTO = 100");                              \
    };                                                                                                          \
    calc.Executar();                                                                                            \
    EXPECT_EQ(pedido, "1/4 01/07/2025-31/07/2025 Transferência Empresa R M");                                   \
    auto p = pl::ExecutarSQL("SELECT CODIGOPERCALCULO, SEQ, POSSUIPARCELAMENTO, DATAINICIALFOLHA, DATAFINALFOLHA, " \
                             "DATAPGTO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 2 AND CODIGOTIPOCALC = 80");     \
    ASSERT_EQ(p->RecordCount(), 1);                                                                             \
    EXPECT_EQ(p->FieldByName("CODIGOPERCALCULO")->AsInteger(), 6);                                              \
    EXPECT_EQ(p->FieldByName("SEQ")->AsInteger(), 0);                                                           \
    EXPECT_EQ(p->FieldByName("POSSUIPARCELAMENTO")->AsString(), "0");                                           \
    EXPECT_EQ(p->FieldByName("DATAFINALFOLHA")->AsDateTime(), pl::EncodeDate(2025, 7, 31));                     \
    EXPECT_FALSE(p->FieldByName("DATAPGTO")->IsNull());                                                         \
    auto f = pl::ExecutarSQL("SELECT DATALOCAL, DATAPGTOFOLHA, CODIGOEMPRESAIMP, CODIGOPERCALCIMP, SEQCALCULO, "    \
                             "EMITEENVEL FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 40");  \
    ASSERT_EQ(f->RecordCount(), 1);                                                                             \
    EXPECT_EQ(f->FieldByName("DATALOCAL")->AsDateTime(), pl::EncodeDate(2025, 7, 16));                          \
    EXPECT_EQ(f->FieldByName("DATAPGTOFOLHA")->AsDateTime(), pl::EncodeDate(2025, 8, 5));                       \
    EXPECT_EQ(f->FieldByName("CODIGOPERCALCIMP")->AsInteger(), 6);                                              \
    EXPECT_EQ(f->FieldByName("SEQCALCULO")->AsInteger(), 3);                                                    \
    EXPECT_EQ(f->FieldByName("EMITEENVEL")->AsInteger(), 0);                                                    \
    EXPECT_EQ(Contar("SELECT SUM(VALOREVENTO) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 40 " \
                     "AND CODIGOPERCALCULO = 6"),                                                               \
              3340);                                                                                            \
    /* Again: the existing period receives the rows, nothing is doubled. */                                  \
    Sql("DELETE FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 2 AND CODIGOEVENTO = 200");                            \
    calc.Executar();                                                                                            \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 2 AND CODIGOTIPOCALC = 80"), 1);   \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 40"), 2);   \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 40"), 1);  \
    staffdesk::TnmoxOTransfFuncCalcInstancia::ReleaseInstance();                                               \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, MonthWithoutMonthlyPeriodStillGetsTheTransferPeriod) {                                        \
    CalculoDoMes();                                                                                             \
    staffdesk::TnmoxOTransfFuncCalc calc;                                                                       \
    PrepararCopia(calc, "3", "1", pl::EncodeDate(2025, 8, 20));                                                 \
    calc.ExecutarRunner = [](TCalculoFolha&) {};                                                                \
    calc.Executar();                                                                                            \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 3 AND CODIGOTIPOCALC = 80 AND "   \
                     "CODIGOPERCALCULO = 1 AND COMPET = DATE '2025-08-01'"),                                    \
              1);                                                                                               \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 3"), 0);                        \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 3"), 0);                         \
    /* A destination company that does not exist gets no period. */                                          \
    calc.CodigoEmpresaDest = "8";                                                                               \
    calc.Executar();                                                                                            \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 8"), 0);                        \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, FailedCopyUndoesTheRecalculationToo) {                                                        \
    CalculoDoMes();                                                                                             \
    staffdesk::TnmoxOTransfFuncCalc calc;                                                                       \
    PrepararCopia(calc, "x2", "40", pl::EncodeDate(2025, 7, 16));                                               \
    calc.ExecutarRunner = [](TCalculoFolha&) {                                                                  \
      Sql("UPDATE CALCULOEVENTO SET VALOREVENTO = 9999 WHERE CODIGOEMPRESA = 1");                               \
    };                                                                                                          \
    for (bool transacaoDoChamador : {false, true}) {                                                            \
      pl::TTransacao externa(transacaoDoChamador ? pl::nDMConexao() : nullptr, 1);                              \
      EXPECT_NE(Lanca([&] { calc.Executar(); }), "");                                                                        \
      if (transacaoDoChamador) { EXPECT_NE(Lanca([&] { externa.Commit(); }), ""); }                                            \
    }                                                                                                           \
    EXPECT_EQ(Contar("SELECT SUM(VALOREVENTO) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1"), 3240);              \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOTIPOCALC = 80"), 0);                      \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, HistoryIsCopiedIntoTheSameTypeAndCompetenceButTypes7And80) {                                  \
    CalculoDoMes();                                                                                             \
    CasosTransferencia::Periodo(1, 8, 80, pl::EncodeDate(2025, 7, 1));                                          \
    CasosTransferencia::Periodo(2, 9, 80, pl::EncodeDate(2025, 7, 1));                                          \
    Sql("INSERT INTO HISTCALCULOMENSAL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, SEQ) VALUES (1, 4, 8, 3)"); \
    Sql("INSERT INTO HISTEVENTOFIXO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "     \
        "VALOREVENTO, ORIGEMDADO) VALUES (1, 4, 1, 100, 1, 50, 2)");                                            \
    Sql("INSERT INTO HISTEVENTOFIXO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "     \
        "VALOREVENTO) VALUES (1, 4, 2, 100, 1, 60)");                                                           \
    Sql("INSERT INTO MEMORIACALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOTIPOCALC, "   \
        "CODIGOEVENTO, VALOREVENTO) VALUES (1, 4, 1, 1, 1, 100, 3000)");                                        \
    Sql("INSERT INTO MEMORIACALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOTIPOCALC, "   \
        "CODIGOEVENTO, VALOREVENTO) VALUES (1, 4, 2, 8, 80, 100, 1)");                                          \
    using staffdesk::TnSQLTransfFunc;                                                                           \
    EXPECT_EQ(pl::ExecutarSQLDireto(TnSQLTransfFunc::BuscarSQLInsertHistCalculoMensal(),                        \
                                    pl::VarArrayOf({2, 40, D(2025, 7, 16), 1, 4})),                             \
              1);                                                                                               \
    EXPECT_EQ(pl::ExecutarSQLDireto(TnSQLTransfFunc::BuscarSQLInsertHistEventoFixo(), pl::VarArrayOf({2, 40, 1, 4})), \
              1);                                                                                               \
    EXPECT_EQ(pl::ExecutarSQLDireto(TnSQLTransfFunc::BuscarSQLInsertMemoriaCalculo(), pl::VarArrayOf({2, 40, 1, 4})), \
              1);                                                                                               \
    auto h = pl::ExecutarSQL("SELECT CODIGOPERCALCULO, SEQ, DATALOCAL FROM HISTCALCULOMENSAL WHERE CODIGOEMPRESA = 2"); \
    ASSERT_EQ(h->RecordCount(), 1);                                                                             \
    EXPECT_EQ(h->FieldByName("CODIGOPERCALCULO")->AsInteger(), 3);                                              \
    EXPECT_EQ(h->FieldByName("DATALOCAL")->AsDateTime(), pl::EncodeDate(2025, 7, 16));                          \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM HISTEVENTOFIXO WHERE CODIGOEMPRESA = 2 AND CODIGOPERCALCULO = 3 AND "   \
                     "ORIGEMDADO = 2"),                                                                         \
              1);                                                                                               \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, AcquisitionPeriodsAtTheTransfer) {                                                            \
    Contrato(1, 50, 1, 101, 1);                                                                                 \
    Contrato(1, 51, 2, 101, 1);                                                                                 \
    auto periodo = [](int c, const char* ini, const char* fim, int sit, double pagos, const char* limite) {     \
      Sql(std::string("INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, "      \
                      "SITPERIODO, DIASJAPAGOS, DIASABONO, DATALIMPGTO) VALUES (1, :C, DATE '") +               \
              ini + "', DATE '" + fim + "', :S, :P, 0, DATE '" + limite + "')",                                 \
          pl::VarArrayOf({c, sit, pagos}));                                                                     \
    };                                                                                                          \
    for (int c : {50, 51}) {                                                                                    \
      periodo(c, "2023-02-01", "2024-01-31", 3, 30, "2024-12-31");                                              \
      periodo(c, "2024-02-01", "2025-01-31", 3, 17.5, "2025-06-30");                                            \
      periodo(c, "2025-02-01", "2026-01-31", 1, 0, "2026-12-31");                                               \
      periodo(c, "2026-02-01", "2027-01-31", 1, 0, "2027-12-31");                                               \
    }                                                                                                           \
    staffdesk::TnMoxTransfFuncPeriodoAquis p;                                                                   \
    p.CodigoEmpresa = 1;                                                                                        \
    p.CodigoFuncContr = 51;                                                                                     \
    p.DataTransf = pl::EncodeDate(2025, 7, 16);                                                                 \
    p.Executar();                                                                                               \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 51 AND SITPERIODO = 1"), 2)     \
        << "sem regra de direito nada muda";                                                                    \
    p.CodigoFuncContr = 50;                                                                                     \
    p.Executar();                                                                                               \
    auto per = pl::ExecutarSQL("SELECT DATAINICIAL, DATAFINAL, SITPERIODO, DATALIMPGTO FROM PERIODOAQUIS WHERE " \
                               "CODIGOFUNCCONTR = 50 ORDER BY DATAINICIAL");                                    \
    ASSERT_EQ(per->RecordCount(), 2) << "o período quitado e o posterior saem";                                 \
    per->First();                                                                                               \
    EXPECT_EQ(per->FieldByName("DATAINICIAL")->AsDateTime(), pl::EncodeDate(2024, 2, 1));                       \
    per->Next();                                                                                                \
    EXPECT_EQ(per->FieldByName("DATAFINAL")->AsDateTime(), pl::EncodeDate(2025, 7, 16));                        \
    EXPECT_EQ(per->FieldByName("SITPERIODO")->AsInteger(), 3);                                                  \
    auto rec = pl::ExecutarSQL("SELECT DATAINICIAL, DIASFERIAS, DIASDOBROFERIAS, DATAINICIALFERIAS FROM "        \
                               "RECIBOFERIAS WHERE CODIGOFUNCCONTR = 50 ORDER BY DATAINICIAL");                 \
    ASSERT_EQ(rec->RecordCount(), 2);                                                                           \
    rec->First();                                                                                               \
    EXPECT_DOUBLE_EQ(rec->FieldByName("DIASFERIAS")->AsFloat(), 12.5);                                          \
    EXPECT_DOUBLE_EQ(rec->FieldByName("DIASDOBROFERIAS")->AsFloat(), 12.5) << "limite anterior: em dobro";      \
    EXPECT_EQ(rec->FieldByName("DATAINICIALFERIAS")->AsDateTime(), pl::EncodeDate(2025, 7, 16));                \
    rec->Next();                                                                                                \
    EXPECT_DOUBLE_EQ(rec->FieldByName("DIASFERIAS")->AsFloat(), 15);                                            \
    EXPECT_DOUBLE_EQ(rec->FieldByName("DIASDOBROFERIAS")->AsFloat(), 0);                                        \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, OpenPeriodCutOrFollowedAtTheTransferDate) {                                                   \
    struct Caso {                                                                                               \
      const char* nome;                                                                                         \
      pl::TDateTime transf;                                                                                     \
      pl::TDateTime limite; /* of the open period once cut */                            \
    };                                                                                                          \
    const Caso casos[] = {                                                                                      \
        {"último dia", pl::EncodeDate(2026, 1, 31), pl::EncodeDate(2026, 12, 31)},                              \
        {"primeiro dia", pl::EncodeDate(2025, 2, 1), pl::EncodeDate(2026, 12, 31) - 364},                       \
    };                                                                                                          \
    Contrato(1, 50, 1, 101, 1);                                                                                 \
    for (const Caso& c : casos) {                                                                               \
      Sql("DELETE FROM PERIODOAQUIS");                                                                          \
      Sql("INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO, "      \
          "DIASJAPAGOS, DIASABONO, DATALIMPGTO) VALUES (1, 50, DATE '2025-02-01', DATE '2026-01-31', 1, 0, 0, "  \
          "DATE '2026-12-31')");                                                                                \
      staffdesk::TnMoxTransfFuncPeriodoAquis p;                                                                 \
      p.CodigoEmpresa = 1;                                                                                      \
      p.CodigoFuncContr = 50;                                                                                   \
      p.DataTransf = c.transf;                                                                                  \
      /* Looked at when the settlement reads the periods: cut, not yet settled. */                            \
      pl::TDateTime limiteVisto = 0;                                                                            \
      p.DiasDirFerias = [&](int, pl::TDateTime) {                                                               \
        auto l = pl::ExecutarSQL("SELECT DATAFINAL, DATALIMPGTO FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 50");  \
        EXPECT_EQ(l->FieldByName("DATAFINAL")->AsDateTime(), c.transf) << c.nome;                               \
        limiteVisto = l->FieldByName("DATALIMPGTO")->AsDateTime();                                              \
        return staffdesk::TnDiasDirFeriasTransf{30, 12, 1};                                                     \
      };                                                                                                        \
      p.Executar();                                                                                             \
      EXPECT_EQ(limiteVisto, c.limite) << c.nome;                                                               \
    }                                                                                                           \
    /* After the open period's end: closed as it stands and followed up to the transfer date. */             \
    Sql("DELETE FROM PERIODOAQUIS");                                                                            \
    Sql("DELETE FROM RECIBOFERIAS");                                                                            \
    Sql("INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO, "        \
        "DIASJAPAGOS, DIASABONO, DATALIMPGTO) VALUES (1, 50, DATE '2024-02-01', DATE '2025-01-31', 1, 0, 0, "    \
        "DATE '2025-12-31')");                                                                                  \
    Sql("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO, "     \
        "PERDEFERIAS) VALUES (1, 50, DATE '2025-03-01', 1, 3, DATE '2025-03-10', '1')");                        \
    staffdesk::TnMoxTransfFuncPeriodoAquis p;                                                                   \
    p.CodigoEmpresa = 1;                                                                                        \
    p.CodigoFuncContr = 50;                                                                                     \
    p.DataTransf = pl::EncodeDate(2025, 7, 16);                                                                 \
    p.Executar();                                                                                               \
    auto novo = pl::ExecutarSQL("SELECT DATAFINAL, SITPERIODO, DIASAFAST, DIASJAPAGOS FROM PERIODOAQUIS WHERE "   \
                                "CODIGOFUNCCONTR = 50 AND DATAINICIAL = DATE '2025-02-01'");                    \
    ASSERT_EQ(novo->RecordCount(), 1);                                                                          \
    EXPECT_EQ(novo->FieldByName("DATAFINAL")->AsDateTime(), pl::EncodeDate(2025, 7, 16));                       \
    EXPECT_EQ(novo->FieldByName("SITPERIODO")->AsInteger(), 3);                                                 \
    EXPECT_EQ(novo->FieldByName("DIASAFAST")->AsInteger(), 10);                                                 \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 50 AND DATAINICIAL = "          \
                     "DATE '2024-02-01' AND DATAFINAL = DATE '2025-01-31' AND SITPERIODO = 3"),                 \
              1);                                                                                               \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 50"), 2);                       \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, ZeroDivisorFailsAndWritesNothing) {                                                           \
    Contrato(1, 50, 1, 101, 1);                                                                                 \
    Sql("INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO, "        \
        "DIASJAPAGOS, DIASABONO, DATALIMPGTO) VALUES (1, 50, DATE '2025-02-01', DATE '2026-01-31', 1, 0, 0, "    \
        "DATE '2026-12-31')");                                                                                  \
    staffdesk::TnMoxTransfFuncPeriodoAquis p;                                                                   \
    p.CodigoEmpresa = 1;                                                                                        \
    p.CodigoFuncContr = 50;                                                                                     \
    p.DataTransf = pl::EncodeDate(2025, 7, 16);                                                                 \
    p.DiasDirFerias = [](int, pl::TDateTime) { return staffdesk::TnDiasDirFeriasTransf{30, 0, 1}; };           \
    {                                                                                                           \
      pl::TTransacao t;                                                                                         \
      try {                                                                                                     \
        p.Executar();                                                                                           \
        ADD_FAILURE() << "sem erro";                                                                            \
      } catch (const pl::Exception& e) {                                                                        \
        EXPECT_NE(std::string(e.what()).find("divisor"), std::string::npos) << e.what();                       \
      }                                                                                                         \
    }                                                                                                           \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM PERIODOAQUIS WHERE SITPERIODO = 1 AND DATAFINAL = DATE '2026-01-31'"), 1); \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM RECIBOFERIAS"), 0);                                                  \
  }


// Leaves of contract 20: L1 03/2025 ended, L2 05/2025 open by its expected
// end, L3 05/2025 sequence 2 ended, L4 06/2025 with neither end, L5 of kind
// '07', L6 01/2025 with both ends, L7 a suspension that loses vacation.
inline void AfastamentosSQL() {
  const char* linhas[] = {
      "(1, 20, DATE '2025-03-01', 1, 3, DATE '2025-03-10', NULL, 1, '1')",
      "(1, 20, DATE '2025-05-01', 1, 3, NULL, NULL, 2, '1')",
      "(1, 20, DATE '2025-05-01', 2, 3, DATE '2025-05-03', NULL, 1, '1')",
      "(1, 20, DATE '2025-06-01', 1, 3, NULL, NULL, 0, '1')",
      "(1, 20, DATE '2025-02-01', 1, 7, DATE '2025-02-05', NULL, 1, '0')",
      "(1, 20, DATE '2025-01-10', 1, 3, DATE '2025-01-12', DATE '2025-01-15', 1, '1')",
      "(1, 20, DATE '2025-07-05', 1, 27, NULL, NULL, 0, '1')",
  };
  for (const char* l : linhas)
    Sql(std::string("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO, "
                    "DATAPREVTERMINO, ENVIARDATATERMINOESOCIAL, PERDEFERIAS) VALUES ") +
        l);
}

#define CASOS_TRANSFERENCIA_SQL(Fixture)                                                                         \
  TEST_F(Fixture, LeaveTextsSelectByTheCountedEnd) {                                                            \
    AfastamentosSQL();                                                                                          \
    using S = staffdesk::TnMoxSQLAfastamentos;                                                                  \
    auto linhas = [](const std::string& sql, const pl::Variant& v) {                                           \
      std::string r;                                                                                            \
      auto ds = pl::ExecutarSQL(sql, v);                                                                        \
      for (ds->First(); !ds->Eof(); ds->Next())                                                                 \
        r += (r.empty() ? "" : ";") + pl::FormatDateTime("dd/mm", ds->FieldByName("DATAAFAST")->AsDateTime());  \
      return r;                                                                                                 \
    };                                                                                                          \
    const pl::Variant semFim = D(1900, 1, 1);                                                                   \
    /* The conflicting leaves as start#SEQ: the text's own conditions with the leave's key shown. */         \
    auto conflitos = [](const pl::Variant& v) {                                                                 \
      std::string sql = S::SQLGetAfastamento05();                                                               \
      const std::string coluna = "SELECT A.CODIGOFUNCCONTR ";                                                   \
      EXPECT_EQ(sql.rfind(coluna, 0), 0u) << sql;                                                               \
      sql.replace(0, coluna.size(), "SELECT A.DATAAFAST, A.SEQ ");                                              \
      std::string r;                                                                                            \
      auto ds = pl::ExecutarSQL(sql + ", 2", v);                                                                \
      for (ds->First(); !ds->Eof(); ds->Next())                                                                 \
        r += (r.empty() ? "" : ";") + pl::FormatDateTime("dd/mm", ds->FieldByName("DATAAFAST")->AsDateTime()) + \
             "#" + ds->FieldByName("SEQ")->AsString();                                                          \
      return r;                                                                                                 \
    };                                                                                                          \
    const struct {                                                                                              \
      pl::Variant valores;                                                                                      \
      const char* esperado;                                                                                     \
      const char* caso;                                                                                         \
    } casos05[] = {                                                                                             \
        {pl::VarArrayOf({1, 20, D(2025, 5, 1), semFim, 1}), "01/05#2", "editando 01/05#1: o outro SEQ do dia"},  \
        {pl::VarArrayOf({1, 20, D(2025, 5, 1), semFim, 2}), "01/05#1", "editando 01/05#2: o outro SEQ do dia"},  \
        {pl::VarArrayOf({1, 20, D(2025, 5, 1), D(2025, 4, 1), 1}), "", "termina antes de começar"},              \
        {pl::VarArrayOf({1, 20, D(2025, 4, 20), semFim, 9}), "01/05#1;01/05#2", "sem fim: o aberto e o posterior"}, \
    };                                                                                                          \
    for (const auto& c : casos05) EXPECT_EQ(conflitos(c.valores), c.esperado) << c.caso;                       \
    EXPECT_EQ(linhas(S::SQLGetAfastamento06(), pl::VarArrayOf({1, 20, D(2025, 3, 10)})), "01/03");             \
    EXPECT_EQ(linhas(S::SQLGetAfastamento02(), pl::VarArrayOf({D(2025, 7, 31), D(2025, 4, 1), 1, 20})),          \
              "10/01;01/05;01/05;01/06;05/07");                                                                 \
    const pl::Variant julho = pl::VarArrayOf({1, 1, 20, D(2025, 7, 31), D(2025, 7, 1), D(2025, 7, 31), D(2025, 7, 1)}); \
    EXPECT_EQ(linhas(S::SQLGetAfastamento10(), julho), "01/06") << "'0' sempre";                               \
    EXPECT_EQ(linhas(S::SQLGetAfastamento11(),                                                                  \
                     pl::VarArrayOf({1, 1, 20, D(2025, 7, 31), D(2025, 7, 1), D(2025, 7, 31), D(2025, 7, 1),     \
                                     D(2025, 6, 1)})),                                                          \
              "");                                                                                              \
    const pl::Variant julho12 = pl::VarArrayOf({1, 20, D(2025, 7, 31), D(2025, 7, 1), D(2025, 7, 31), D(2025, 7, 1)}); \
    EXPECT_EQ(linhas(S::SQLGetAfastamento12(), julho12), "05/07");                                              \
    EXPECT_EQ(linhas(S::SQLGetAfastamento13(),                                                                  \
                     pl::VarArrayOf({1, 20, D(2025, 7, 31), D(2025, 7, 1), D(2025, 7, 31), D(2025, 7, 1),        \
                                     D(2025, 7, 5)})),                                                          \
              "");                                                                                              \
    EXPECT_EQ(pl::ExecutarSQL(S::GetSQLAfastamento(), pl::VarArrayOf({1, 20}))->RecordCount(), 7);              \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, LeaveWritesAndTheOtherTexts) {                                                                \
    using S = staffdesk::TnMoxSQLAfastamentos;                                                                  \
    const pl::Variant n = pl::Variant::Null();                                                                  \
    /* A statement's text, its end-date flag cast to the column's SMALLINT. */                                \
    EXPECT_EQ(S::SQLGetAfastamentoIns().rfind("INSERT INTO AFASTAMENTO (", 0), 0u) << S::SQLGetAfastamentoIns(); \
    EXPECT_NE(S::SQLGetAfastamentoIns().find("CAST(:ENVIARDATATERMINOESOCIAL AS SMALLINT)"), std::string::npos); \
    EXPECT_EQ(pl::ExecutarSQLDireto(S::SQLGetAfastamentoIns(),                                                  \
                                    pl::VarArrayOf({1, 21, D(2025, 3, 1), 1, 0, 0, 3, 15, D(2025, 3, 20), n,     \
                                                    D(2025, 3, 31), "1", 2, "0", "1", "0", "gripe", 2, n, "0", 1,  \
                                                    1})),                                                       \
              1);                                                                                               \
    EXPECT_EQ(pl::ExecutarSQLDireto(S::SQLGetAfastamentoIns2(),                                                 \
                                    pl::VarArrayOf({1, 21, D(2025, 4, 1), 1, 0, 0, 3, 0, n, n, D(2025, 4, 3), "0",  \
                                                    0, "0", "0", "0", n, 2, 1, 0, 2})),                         \
              1);                                                                                               \
    EXPECT_EQ(pl::ExecutarSQLDireto(S::SQLGetAfastamentoIns1(), pl::VarArrayOf({2, 30, 1, 21})), 2);           \
    auto c = pl::ExecutarSQL("SELECT DIASLICMEDICA, OBSERV, ENVIARDATATERMINOESOCIAL, DATAHORALCTO FROM AFASTAMENTO " \
                             "WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 30 ORDER BY DATAAFAST");             \
    ASSERT_EQ(c->RecordCount(), 2);                                                                             \
    EXPECT_EQ(c->FieldByName("DIASLICMEDICA")->AsInteger(), 15);                                                \
    EXPECT_EQ(c->FieldByName("OBSERV")->AsString(), "gripe");                                                   \
    EXPECT_EQ(c->FieldByName("ENVIARDATATERMINOESOCIAL")->AsInteger(), 1);                                      \
    EXPECT_FALSE(c->FieldByName("DATAHORALCTO")->IsNull());                                                     \
    Sql("INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO) VALUES "  \
        "(1, 21, DATE '2024-02-01', DATE '2025-01-31', 1)");                                                    \
    Sql("INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO) VALUES "  \
        "(1, 21, DATE '2025-02-01', DATE '2026-01-31', 1)");                                                    \
    EXPECT_EQ(pl::ExecutarSQL(S::GetSQLBuscarDataFinalPeriodoAquis(), pl::VarArrayOf({1, 21, D(2025, 1, 31)}))   \
                  ->RecordCount(),                                                                              \
              1);                                                                                               \
    EXPECT_EQ(pl::ExecutarSQL(S::GetSQLPeriodoAquisitivoParaAlterar(), pl::VarArrayOf({1, 21, D(2025, 2, 1)}))   \
                  ->RecordCount(),                                                                              \
              1);                                                                                               \
    EXPECT_EQ(pl::ExecutarSQL(S::GetSQLPeriodoAquisitivoPosterior(), pl::VarArrayOf({1, 21, D(2024, 2, 1)}))     \
                  ->RecordCount(),                                                                              \
              1);                                                                                               \
    EXPECT_EQ(pl::ExecutarSQLDireto(S::SQLGetUpdatePeriodoAquisitivo(),                                         \
                                    pl::VarArrayOf({3, 0, 0, 0, 0, D(2026, 2, 9), D(2027, 1, 1), 1,              \
                                                    pl::Variant::FromDate(pl::Now()), 1, D(2025, 2, 10), 1, 21,  \
                                                    D(2025, 2, 1)})),                                           \
              1);                                                                                               \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM PERIODOAQUIS WHERE DATAINICIAL = DATE '2025-02-10' AND SITPERIODO = 3"), 1); \
    Sql("INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "            \
        "SEQRECIBOFERIAS) VALUES (1, 21, DATE '2024-02-01', DATE '2025-03-01', 1)");                            \
    EXPECT_EQ(pl::ExecutarSQL(S::GetSQLReciboFerias(), pl::VarArrayOf({1, 21, D(2024, 1, 1), D(2024, 12, 31)}))  \
                  ->RecordCount(),                                                                              \
              1);                                                                                               \
    Sql("INSERT INTO PROVISAOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, DATAINICIAL) VALUES "              \
        "(1, 21, DATE '2025-06-01', DATE '2025-02-10')");                                                       \
    const pl::Variant faixa = pl::VarArrayOf({1, 21, D(2025, 1, 1), D(2025, 12, 31)});                         \
    EXPECT_EQ(pl::ExecutarSQL(S::GetSQLProvisaoFeriasEmDias(), faixa)->RecordCount(), 1);                       \
    EXPECT_EQ(pl::ExecutarSQLDireto(S::GetSQLDeleteProvisaoFeriasEmDias(), faixa), 1);                          \
    Sql("UPDATE TIPOCONTRATO SET TIPOCONTR = 3 WHERE CODIGOTIPOCONTR = 1");                                     \
    EXPECT_EQ(pl::ExecutarSQL(S::GetSQLTipoContratoFuncionario(), pl::VarArrayOf({1, 4}))                       \
                  ->FieldByName("TIPOCONTR")                                                                    \
                  ->AsInteger(),                                                                                \
              3);                                                                                               \
  }

}  // namespace teste
