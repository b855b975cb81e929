#pragma once
// The employer charges and the debits made of them on copies of the demo: the
// readers that hand the charges out refuse charges that are not the results'
// any more, a correction outside a calculation takes its charges with it, a
// termination's IRRF follows its payment date, a rerun apuração declares
// what its month's payments hold, and a calculation names the debits made
// of the results it changed. Figures worked by hand in each case. Included by
// the Firebird and PostgreSQL programs after CasosFolhaDemo.h and
// CasosFolhaDemoLei.h.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace teste_demo {

// A company's debits of a month made of the employer charges, by revenue
// code ("1082"), and its FGTS Digital debits summed ("FGTS").
inline std::map<std::string, double> DebitosDaEmpresaNoMes(int empresa, int mes) {
  std::map<std::string, double> r;
  const pl::Variant valores = pl::VarArrayOf({empresa, pl::Variant::FromDate(pl::EncodeDate(2025, mes, 1))});
  auto d = pl::ExecutarSQL(
      "SELECT CODIGOIMPOSTO, SUM(VALORDEBITO) FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = :E AND "
      "DATALCTOCTR = :C AND CHAVEORIGEM = 'MOX-DCTFWEB' GROUP BY CODIGOIMPOSTO",
      valores);
  for (d->First(); !d->Eof(); d->Next()) r[d->Fields(0)->AsString()] = d->Fields(1)->AsFloat();
  auto f = pl::ExecutarSQL(
      "SELECT COUNT(*), SUM(VALORDEBITO) FROM DEBITOFGTS WHERE CODIGOEMPRESA = :E AND "
      "DATALCTOCTR = :C",
      valores);
  if (f->Fields(0)->AsInteger() > 0) r["FGTS"] = f->Fields(1)->AsFloat();
  return r;
}

// The files of a folder with their contents.
inline std::map<std::string, std::string> ArquivosEncargos(const std::filesystem::path& pasta) {
  std::map<std::string, std::string> r;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(pasta, ec)) {
    std::ifstream a(e.path(), std::ios::binary);
    std::stringstream t;
    t << a.rdbuf();
    r[e.path().filename().string()] = t.str();
  }
  return r;
}

}  // namespace teste_demo

#define CASOS_FOLHA_DEMO_ENCARGOS(Fixture)                                                                   \
  /* The readers of the employer charges beside a refused employer step: */                                  \
  /* company 1's June calculated (debits 1082 2,621.76, 1138 5,598.51 on */                                  \
  /* the bases 27,992.55, FGTS Digital 2,117.96 + 30.36), then event 40 */                                   \
  /* (the allowance) without its social-security incidence and 500.00 of */                                  \
  /* it for 1/2. The calculation ends 1 naming event 40 and records the */                                   \
  /* new results; the charges stay the old ones. The apuração, the */                                      \
  /* closing that runs it and the accounting file then end 1 naming */                                       \
  /* period 2 and the event, writing nothing (the debits and the file as */                                  \
  /* they were). With the incidence given back (11) the month calculates */                                  \
  /* and declares the new results: 1/2's INSS on 4,400.00 is 113.85 + */                                     \
  /* 114.8292 + 167.634 + 209.17 x 14 % = 29.2838: 425.597 -> 425.60, */                                     \
  /* 64.19 more than on 3,900.00 (361.41): 1082 2,685.95; the bases */                                       \
  /* 28,492.55, 1138 20 % 5,698.51. */                                                                       \
  TEST_F(Fixture, TheReadersRefuseChargesOlderThanTheResults) {                                              \
    ASSERT_EQ(Calcular(1, 2).Codigo, 0);                                                                     \
    const std::filesystem::path ctb = pasta_ / "contabilidade";                                              \
    std::filesystem::create_directories(ctb);                                                                \
    const std::string recordsdesk = "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN);                   \
    const std::string apurar = recordsdesk + " run TnDPGerarImpostoFederal --db " + Especificacao() +        \
                               " pCompet=06/2025 pIndApuracao=1 pCodigoEmpresa=1 --yes";                     \
    const std::string fechar = recordsdesk + " run TnMoxDPeSocialGerarEventosIniciaisPeriodicos --db " +     \
                               Especificacao() +                                                             \
                               " pCodigoEmpresa=1 pCompet=06/2025 pEventoInicialPeriodico=12991 --yes";      \
    const std::string contabilizar =                                                                         \
        "run TnmoxDPContabilizacao --db " + Especificacao() +                                                \
        " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 Empresas=1 TipoCtb=2 "                      \
        "TipoArqTexto=2 PastaArq=" +                                                                         \
        ctb.string() + " --yes";                                                                             \
    for (const std::string* r : {&apurar, &contabilizar}) {                                                  \
      const teste_demo::TSaida s = Rodar(*r);                                                                \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                              \
    }                                                                                                        \
    auto debitos = [&] {                                                                                     \
      std::map<std::string, double> d;                                                                       \
      Ler([&] { d = teste_demo::DebitosDaEmpresaNoMes(1, 6); });                                             \
      return d;                                                                                              \
    };                                                                                                       \
    const std::map<std::string, double> antes = debitos();                                                   \
    EXPECT_NEAR(antes.at("1082"), 2621.76, 0.001);                                                           \
    EXPECT_NEAR(antes.at("1138"), 5598.51, 0.001);                                                           \
    EXPECT_NEAR(antes.at("FGTS"), 2117.96 + 30.36, 0.001);                                                   \
    const auto arquivos = teste_demo::ArquivosEncargos(ctb);                                                 \
    ASSERT_EQ(arquivos.size(), 1u);                                                                          \
    Ler([] {                                                                                                 \
      teste_demo::AplicarSql({"UPDATE EVENTO SET INCIDESOCIALCP = NULL WHERE CODIGOEVENTO = 40",             \
                              "INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, "                 \
                              "CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "                                        \
                              "VALOREVENTO) VALUES (1, 2, 2, 40, 1, 500)"});                                 \
    });                                                                                                      \
    teste_demo::TSaida s = Calcular(1, 2);                                                                   \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                                \
    EXPECT_NE(s.Out.find("[Erro] O evento 40 (Gratificação de Função)"), std::string::npos) << s.Out;        \
    /* The charges stamped in the second of the new results, the results */                                  \
    /* half a second later: only the milliseconds tell them apart. */                                        \
    Ler([] {                                                                                                 \
      const pl::TDateTime r = pl::ExecutarSQL("SELECT MIN(DATAHORALCTO) FROM CALCULOEVENTO "                 \
                                              "WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2")            \
                                  ->Fields(0)                                                                \
                                  ->AsDateTime();                                                            \
      int h, mi, se, ms;                                                                                     \
      pl::DecodeTime(r, h, mi, se, ms);                                                                      \
      const pl::TDateTime segundo = pl::DateOf(r) + pl::EncodeTime(h, mi, se, 0);                            \
      pl::TTransacao t;                                                                                      \
      for (const char* tabela : {"CALCULOESOCIAL", "CALCULOENCARGOS"})                                       \
        pl::ExecutarSQLDireto(std::string("UPDATE ") + tabela +                                              \
                                  " SET DATAHORALCTO = :S WHERE CODIGOEMPRESA = 1 AND COMPETPERAPUR = :C",   \
                              pl::VarArrayOf({pl::Variant::FromDate(segundo),                                \
                                              pl::Variant::FromDate(pl::EncodeDate(2025, 6, 1))}));          \
      pl::ExecutarSQLDireto("UPDATE CALCULOEVENTO SET DATAHORALCTO = :S WHERE CODIGOEMPRESA = 1 AND "        \
                            "CODIGOPERCALCULO = 2",                                                          \
                            pl::Variant::FromDate(segundo + pl::EncodeTime(0, 0, 0, 500)));                  \
      t.Commit();                                                                                            \
    });                                                                                                      \
    const std::string recusa =                                                                               \
        "recusada: os encargos patronais gravados não são os dos resultados da folha. "                    \
        "Empresa 1, competência 06/2025: período 2 (folha mensal de 06/2025): os resultados dos contratos "  \
        "1, 2, 3, 4, 5, 6 e 7 foram gravados depois dos encargos patronais (o cálculo patronal eSocial não os " \
        "tomou); ";                                                                                          \
    const std::string evento =                                                                               \
        "o evento 40 (Gratificação de Função) tem valor calculado e o cadastro dele não tem "           \
        "a incidência da contribuição previdenciária (INCIDESOCIALCP) do eSocial";                           \
    struct TLeitor {                                                                                         \
      const char* Nome;                                                                                      \
      const std::string* Linha;                                                                              \
      const char* Sujeito;                                                                                   \
    } leitores[] = {                                                                                         \
        {"a apuração", &apurar, "A apuração dos impostos e contribuições de 06/2025 "},                      \
        {"o fechamento que a roda", &fechar, "A apuração dos impostos e contribuições de 06/2025 "},         \
        {"a contabilização", &contabilizar, "A contabilização do período 2 (folha mensal de 06/2025) "}};    \
    for (const TLeitor& l : leitores) {                                                                      \
      SCOPED_TRACE(l.Nome);                                                                                  \
      s = Rodar(*l.Linha);                                                                                   \
      EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                              \
      const std::string saida = s.Out + s.Err;                                                               \
      EXPECT_NE(saida.find(l.Sujeito + recusa), std::string::npos) << saida;                                 \
      EXPECT_NE(saida.find(evento), std::string::npos) << saida;                                             \
      EXPECT_NE(saida.find("Nada foi gravado."), std::string::npos) << saida;                                \
      EXPECT_EQ(debitos(), antes);                                                                           \
      EXPECT_EQ(teste_demo::ArquivosEncargos(ctb), arquivos);                                                \
    }                                                                                                        \
    Ler([] { teste_demo::AplicarSql({"UPDATE EVENTO SET INCIDESOCIALCP = 11 WHERE CODIGOEVENTO = 40"}); });  \
    ASSERT_EQ(Calcular(1, 2).Codigo, 0);                                                                     \
    for (const std::string* r : {&apurar, &contabilizar}) {                                                  \
      s = Rodar(*r);                                                                                         \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                              \
    }                                                                                                        \
    const std::map<std::string, double> depois = debitos();                                                  \
    EXPECT_NEAR(depois.at("1082"), 2685.95, 0.001);                                                          \
    EXPECT_NEAR(depois.at("1138"), 5698.51, 0.001);                                                          \
    EXPECT_NE(teste_demo::ArquivosEncargos(ctb), arquivos);                                                  \
  }                                                                                                          \
                                                                                                             \
  /* Events excluded from a calculated period take its employer bases and */                                 \
  /* charges with them, and the employer step records what is left: */                                       \
  /* company 1's June without the allowance of 1/7 (event 40, 300.00, */                                     \
  /* which kept its INSS withheld) declares the bases 27,992.55 - 300.00 = */                                \
  /* 27,692.55: 1138 20 % 5,538.51, 1646 1 % 276.92, the third parties */                                    \
  /* truncated (1170 2.5 % 692.31375 -> 692.31, 1176 0.2 % 55.38, 1191 1 % */                                \
  /* 276.92, 1196 1.5 % 415.38825 -> 415.38, 1200 0.6 % 166.1553 -> */                                       \
  /* 166.15); 1082 the INSS withheld as it is, 2,621.76; FGTS Digital */                                     \
  /* (26,474.55 - 300.00) x 8 % = 2,093.964 -> 2,093.96 + 30.36. Every */                                    \
  /* event excluded (80 results), nothing is left: the apuração records no */                              \
  /* debit, as a copy that never calculated June (ends 1 saying so), and */                                  \
  /* the FGTS Digital debits of the payroll that no longer exists go. */                                     \
  TEST_F(Fixture, ExcludedEventsTakeTheirChargesAndTheApuracaoDeclaresWhatIsLeft) {                          \
    ASSERT_EQ(Calcular(1, 2).Codigo, 0);                                                                     \
    const std::string apurar = "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +                       \
                               " run TnDPGerarImpostoFederal --db " + Especificacao() +                      \
                               " pCompet=06/2025 pIndApuracao=1 pCodigoEmpresa=1 --yes";                     \
    teste_demo::TSaida s = Rodar(apurar);                                                                    \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    const std::string excluir =                                                                              \
        "run TnMoxDPExcluirEventos --db " + Especificacao() +                                                \
        " --selecao CodigoEmpresa=1 pCodigoEmpresa=1 pCodigoPerCalculo=2 --yes pCodigoEvento=";              \
    s = Rodar(excluir + "40");                                                                               \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    s = Rodar(apurar);                                                                                       \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    std::map<std::string, double> d;                                                                         \
    Ler([&] { d = teste_demo::DebitosDaEmpresaNoMes(1, 6); });                                               \
    const std::map<std::string, double> esperados = {                                                        \
        {"1082", 2621.76}, {"1138", 5538.51}, {"1170", 692.31}, {"1176", 55.38},          {"1191", 276.92},  \
        {"1196", 415.38},  {"1200", 166.15},  {"1646", 276.92}, {"FGTS", 2093.96 + 30.36}};                  \
    EXPECT_EQ(d.size(), esperados.size());                                                                   \
    for (const auto& [codigo, valor] : esperados) {                                                          \
      SCOPED_TRACE(codigo);                                                                                  \
      ASSERT_EQ(d.count(codigo), 1u);                                                                        \
      EXPECT_NEAR(d.at(codigo), valor, 0.001);                                                               \
    }                                                                                                        \
    s = Rodar(excluir + "1..9999");                                                                          \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    EXPECT_NE(s.Out.find("79 resultado(s) de evento excluído(s)"), std::string::npos) << s.Out;              \
    Ler([] {                                                                                                 \
      for (const char* t : {"CALCULOESOCIAL", "CALCULOENCARGOS"})                                            \
        EXPECT_EQ(pl::ExecutarSQL(std::string("SELECT COUNT(*) FROM ") + t + " WHERE CODIGOEMPRESA = 1")     \
                      ->Fields(0)                                                                            \
                      ->AsInteger(),                                                                         \
                  0)                                                                                         \
            << t;                                                                                            \
    });                                                                                                      \
    s = Rodar(apurar);                                                                                       \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                                \
    EXPECT_NE(s.Out.find("[Erro] Apuração dos Impostos e Contribuições de 06/2025: nenhum débito gravado"),  \
              std::string::npos)                                                                             \
        << s.Out;                                                                                            \
    Ler([&] { EXPECT_TRUE(teste_demo::DebitosDaEmpresaNoMes(1, 6).empty()); });                              \
  }                                                                                                          \
                                                                                                             \
  /* A termination is paid on its own date (DATAPGTORESC), whatever the */                                   \
  /* date of its termination period: its IRRF by that date's table and in */                                 \
  /* that date's month (Lei 7.713/1988 art. 7), due the 20th of the next */                                  \
  /* month brought back to a working day (Lei 11.196/2005 art. 70 I d), as */                                \
  /* its S-1210 declares it. */                                                                              \
  /* - 1/5 (9,500.00) resigns on 15/08/2025 working the notice, paid */                                      \
  /*   25/08, in the termination period of 08/2025 the screen dates */                                       \
  /*   05/09: balance 15 days 4,750.00, INSS 113.85 + 114.8292 + 167.634 */                                  \
  /*   + 559.17 x 14 % = 78.2838: 474.60; the simplified deduction */                                        \
  /*   607.20 is more: (4,750.00 - 607.20 = 4,142.80) x 22.5 % = 932.13 - */                                 \
  /*   675.49 = 256.64; the 13th 8/12 6,333.33, INSS 696.26, (5,637.07) x */                                 \
  /*   27.5 % = 1,550.19 - 908.73 = 641.46: 561 of 08/2025 898.10, due */                                    \
  /*   19/09/2025 (the 20th a Saturday), none in 09/2025. */                                                 \
  /* - 2/1 (6,200.00) resigns on 22/12/2025, paid 30/12, in the period of */                                 \
  /*   12/2025 dated 07/01/2026: the 2025 table, not 2026's with Lei */                                      \
  /*   15.270/2025's reduction: balance 22 days 4,546.67, INSS 446.13, */                                    \
  /*   (4,546.67 - 607.20 = 3,939.47) x 22.5 % = 886.38 - 675.49 = */                                        \
  /*   210.89; the 13th 6,200.00, INSS 677.60, 5,522.40 x 27.5 % = */                                        \
  /*   1,518.66 - 908.73 = 609.93: 561 of 12/2025 820.82, due 20/01/2026. */                                 \
  TEST_F(Fixture, ATerminationsIRRFFollowsItsPaymentDate) {                                                  \
    struct TCaso {                                                                                           \
      const char* Nome;                                                                                      \
      int Empresa, Contrato;                                                                                 \
      const char* Resc;                                                                                      \
      const char* Pgto;                                                                                      \
      const char* Aviso;                                                                                     \
      const char* Compet;                                                                                    \
      int Mes, Ano;                                                                                          \
      double Mensal, Decimo;                                                                                 \
      const char* Vencimento;                                                                                \
      int Seguinte, AnoSeguinte;                                                                             \
    };                                                                                                       \
    const TCaso casos[] = {                                                                                  \
        {"1/5 paga em 25/08 num período de 05/09", 1, 5, "2025-08-15", "2025-08-25", "2025-07-16",           \
         "08/2025", 8, 2025, 256.64, 641.46, "19/09/2025", 9, 2025},                                         \
        {"2/1 paga em 30/12/2025 num período de 07/01/2026", 2, 1, "2025-12-22", "2025-12-30", "2025-11-22", \
         "12/2025", 12, 2025, 210.89, 609.93, "20/01/2026", 1, 2026},                                        \
    };                                                                                                       \
    for (const TCaso& k : casos) {                                                                           \
      SCOPED_TRACE(k.Nome);                                                                                  \
      const std::string e = std::to_string(k.Empresa), f = std::to_string(k.Contrato);                       \
      Ler([&] {                                                                                              \
        teste_demo::AplicarSql(                                                                              \
            {"INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, "  \
             "TIPORESCISAO, DIASPGTOMES, AVOSFERIASPROP, AVOSFERIASAVISO, DIASAVISOPREVIO, "                 \
             "DATAAVISOPREVIO, "                                                                             \
             "PERCMULTAFGTS, SALDOFGTS, PAGAFERIASVENC, PAGAFERIASPROPMENOSANO, PAGAFERIASPROPMAISANO, "     \
             "PAGA13MENOSANO, PAGA13MAISANO, PAGA13AVISOMENOSANO, PAGA13AVISOMAISANO, CODIGOCAUSA, "         \
             "AVISOPREVIOPROP, "                                                                             \
             "DIASAVISOPREVIOPROP, AVISOPROP13, AVISOPROPFERIAS) VALUES (" +                                 \
                 e + ", " + f + ", 0, DATE '" + k.Resc + "', DATE '" + k.Pgto + "', 1, " +                   \
                 std::string(k.Resc).substr(8) + ", 0, 0, 0, DATE '" + k.Aviso +                             \
                 "', 0, 0, '0', '0', '0', '1', '1', '0', '0', 3, '0', 0, 0, 0)",                             \
             "INSERT INTO FUNCAVISOPREVIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, AVISOPREVIO, "      \
             "DATAAVPREVIO, "                                                                                \
             "CODIGOCAUSA, SEQ, DATARESC) VALUES (" +                                                        \
                 e + ", " + f + ", 0, 1, DATE '" + k.Aviso + "', 3, 1, DATE '" + k.Resc + "')",              \
             "UPDATE FUNCCONTRATO SET DATADEM = DATE '" + std::string(k.Resc) +                              \
                 "' WHERE CODIGOEMPRESA = " + e + " AND CODIGOFUNCCONTR = " + f});                           \
      });                                                                                                    \
      teste_demo::TSaida s = Rodar("run TnMoxDPCriarPeriodoCalculoAutomatico --db " + Especificacao() +      \
                                   " pCodigoTipoCalc=60 pCompetencia=" + k.Compet + " pEmpresas=" + e);      \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                              \
      int periodo = 0;                                                                                       \
      Ler([&] {                                                                                              \
        periodo =                                                                                            \
            pl::ExecutarSQL("SELECT MAX(CODIGOPERCALCULO) FROM PERIODOCALCULO WHERE CODIGOEMPRESA = " + e +  \
                            " AND CODIGOTIPOCALC = 60")                                                      \
                ->Fields(0)                                                                                  \
                ->AsInteger();                                                                               \
      });                                                                                                    \
      s = Calcular(k.Empresa, periodo, "'Funcs=" + f + "'");                                                 \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                              \
      Ler([&] {                                                                                              \
        auto ds = pl::ExecutarSQL("SELECT DATAPGTO, VALORIRRF FROM IRRFFOLHA WHERE CODIGOEMPRESA = " + e +   \
                                  " AND CODIGOFUNCCONTR = " + f + " AND ORIGEMIRRF = 8 ORDER BY TIPOIRRF");  \
        std::vector<std::string> linhas;                                                                     \
        for (ds->First(); !ds->Eof(); ds->Next())                                                            \
          linhas.push_back(pl::FormatDateTime("dd/mm/yyyy", ds->Fields(0)->AsDateTime()) + " " +             \
                           pl::FormatFloat("0.00", ds->Fields(1)->AsFloat()));                               \
        const std::string iso(k.Pgto);                                                                       \
        const std::string pgto = iso.substr(8, 2) + "/" + iso.substr(5, 2) + "/" + iso.substr(0, 4);         \
        EXPECT_EQ(linhas, (std::vector<std::string>{pgto + " " + pl::FormatFloat("0.00", k.Mensal),          \
                                                    pgto + " " + pl::FormatFloat("0.00", k.Decimo)}));       \
      });                                                                                                    \
      for (const auto& [mes, ano] : {std::pair{k.Mes, k.Ano}, {k.Seguinte, k.AnoSeguinte}}) {                \
        char compet[8];                                                                                      \
        std::snprintf(compet, sizeof compet, "%02d/%04d", mes, ano);                                         \
        Rodar("--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) + " run TnDPGerarImpostoFederal --db " + \
              Especificacao() + " pCompet=" + compet + " pIndApuracao=1 pCodigoEmpresa=" + e + " --yes");    \
      }                                                                                                      \
      Ler([&] {                                                                                              \
        auto ds = pl::ExecutarSQL(                                                                           \
            "SELECT DATALCTOCTR, VALORDEBITO, DATAVENCIMENTO FROM DEBITOFEDERAL WHERE "                      \
            "CODIGOEMPRESA = " +                                                                             \
            e + " AND CODIGOIMPOSTO = 561 ORDER BY DATALCTOCTR");                                            \
        std::vector<std::string> d;                                                                          \
        for (ds->First(); !ds->Eof(); ds->Next())                                                            \
          d.push_back(pl::FormatDateTime("mm/yyyy", ds->Fields(0)->AsDateTime()) + " " +                     \
                      pl::FormatFloat("0.00", ds->Fields(1)->AsFloat()) + " " +                              \
                      pl::FormatDateTime("dd/mm/yyyy", ds->Fields(2)->AsDateTime()));                        \
        EXPECT_EQ(d, (std::vector<std::string>{std::string(k.Compet) + " " +                                 \
                                               pl::FormatFloat("0.00", k.Mensal + k.Decimo) + " " +          \
                                               k.Vencimento}));                                              \
      });                                                                                                    \
    }                                                                                                        \
  }                                                                                                          \
                                                                                                             \
  /* A payroll's payment date moved to another month after its apuração: */                                \
  /* the apuração of each month run again declares what the payments of */                                 \
  /* the month hold now (June's payroll of company 1, IRRF 1,849.90, paid */                                 \
  /* 04/07: July's 561). Moved to 30/06, June has it and July none; moved */                                 \
  /* to 05/08, August has it and July none: as one pass with the date */                                     \
  /* moved first. A month that withheld nothing has no 561 of 0.00 */                                        \
  /* (company 2's terminations of 08/2025 withhold none). */                                                 \
  TEST_F(Fixture, AMovedPaymentDateTakesItsIRRFDebitToItsNewMonth) {                                         \
    const std::string apurar = "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +                       \
                               " run TnDPGerarImpostoFederal --db " + Especificacao() +                      \
                               " pIndApuracao=1 --yes ";                                                     \
    auto irrf = [&](int empresa) {                                                                           \
      std::map<int, double> r;                                                                               \
      Ler([&] {                                                                                              \
        auto ds =                                                                                            \
            pl::ExecutarSQL("SELECT DATALCTOCTR, VALORDEBITO FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = " +    \
                            std::to_string(empresa) + " AND CODIGOIMPOSTO = 561");                           \
        for (ds->First(); !ds->Eof(); ds->Next())                                                            \
          r[pl::MonthOf(ds->Fields(0)->AsDateTime())] += ds->Fields(1)->AsFloat();                           \
      });                                                                                                    \
      return r;                                                                                              \
    };                                                                                                       \
    struct TCaso {                                                                                           \
      const char* Nome;                                                                                      \
      const char* Data;                                                                                      \
      int Mes;                                                                                               \
      const char* Compet;                                                                                    \
    } casos[] = {{"paga em 30/06", "2025-06-30", 6, "06/2025"},                                              \
                 {"paga em 05/08", "2025-08-05", 8, "08/2025"}};                                             \
    ASSERT_EQ(Calcular(1, 2).Codigo, 0);                                                                     \
    Rodar(apurar + "pCodigoEmpresa=1 pCompet=07/2025");                                                      \
    EXPECT_EQ(irrf(1), (std::map<int, double>{{7, 1849.90}}));                                               \
    for (const TCaso& k : casos) {                                                                           \
      SCOPED_TRACE(k.Nome);                                                                                  \
      Ler([&] {                                                                                              \
        teste_demo::AplicarSql({std::string("UPDATE PERIODOCALCULO SET DATAPGTO = DATE '") + k.Data +        \
                                "' WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2"});                      \
      });                                                                                                    \
      ASSERT_EQ(Calcular(1, 2).Codigo, 0);                                                                   \
      for (const char* compet : {"06/2025", "07/2025", "08/2025"})                                           \
        Rodar(apurar + "pCodigoEmpresa=1 pCompet=" + compet);                                                \
      const std::map<int, double> r = irrf(1);                                                               \
      EXPECT_EQ(r.size(), 1u);                                                                               \
      ASSERT_EQ(r.count(k.Mes), 1u);                                                                         \
      EXPECT_NEAR(r.at(k.Mes), 1849.90, 0.001);                                                              \
    }                                                                                                        \
    ASSERT_EQ(Calcular(2, 8, "'Funcs=2;3'").Codigo, 0);                                                      \
    Rodar(apurar + "pCodigoEmpresa=2 pCompet=08/2025");                                                      \
    EXPECT_TRUE(irrf(2).empty());                                                                            \
  }                                                                                                          \
                                                                                                             \
  /* A calculation that changes results the debits were made of names */                                     \
  /* them, and what to run: company 1's June declared (06/2025: DCTFWeb */                                   \
  /* 2,621.76 + 5,598.51 + 699.81 + 55.98 + 279.92 + 419.88 + 167.95 + */                                    \
  /* 279.92 = 10,123.73 in 8 debits, FGTS Digital 2,117.96 + 30.36; */                                       \
  /* 07/2025: the 561 of its payment, 1,849.90), 1/1's salary corrected */                                   \
  /* and June calculated again: each is named in a warning (the run ends */                                  \
  /* 0, as its other notices give), nothing deleted. A company without */                                    \
  /* debits gets no such warning. July's vacation and payroll calculated */                                  \
  /* and August declared too: August's IRRF debits (July's payroll, paid */                                  \
  /* in August) are not named, though they are the contract's. */                                           \
  TEST_F(Fixture, ACalculationNamesTheDebitsMadeFromTheResultsItChanged) {                                   \
    for (int periodo : {2, 4, 5}) ASSERT_EQ(Calcular(1, periodo).Codigo, 0) << periodo;                      \
    const std::string recordsdesk = "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN);                   \
    for (const char* compet : {"06/2025", "07/2025", "08/2025"}) {                                           \
      const teste_demo::TSaida s =                                                                           \
          Rodar(recordsdesk + " run TnDPGerarImpostoFederal --db " + Especificacao() +                       \
                " pIndApuracao=1 pCodigoEmpresa=1 --yes pCompet=" + compet);                                 \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                              \
    }                                                                                                        \
    std::map<std::string, double> antes;                                                                     \
    Ler([&] {                                                                                                \
      antes = teste_demo::DebitosDaEmpresaNoMes(1, 6);                                                       \
      teste_demo::AplicarSql(                                                                                \
          {"UPDATE FUNCSALARIO SET VALORSAL = VALORSAL + 100 WHERE CODIGOEMPRESA = 1 AND "                   \
           "CODIGOFUNCCONTR = 1"});                                                                          \
    });                                                                                                      \
    auto calcular = [&](int empresa) {                                                                       \
      return Rodar(recordsdesk + " run TnmoxDPCalculo --db " + Especificacao() +                             \
                   " --selecao CodigoEmpresa=" + std::to_string(empresa) +                                   \
                   " --selecao CodigoPerCalculo=2 --yes 'Funcs=1'");                                         \
    };                                                                                                       \
    const teste_demo::TSaida s = calcular(1);                                                                \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    EXPECT_NE(s.Out.find("[Aviso] Débitos gerados de resultados que este cálculo alterou"),                  \
              std::string::npos)                                                                             \
        << s.Out;                                                                                            \
    for (const char* linha :                                                                                 \
         {"[Aviso] 06/2025: os débitos da DCTFWeb (1082, 1138, 1170, 1176, 1191, 1196, 1200 e 1646; 8 "     \
          "débito(s), R$ "                                                                                  \
          "10.123,73) foram gerados de resultados que este cálculo alterou (contrato 1): rode de novo a "   \
          "apuração dos "                                                                                  \
          "impostos e contribuições de 06/2025 (TnDPGerarImpostoFederal pCompet=06/2025 pIndApuracao=1)",    \
          "[Aviso] 06/2025: os débitos do FGTS Digital (R$ 2.148,32) foram gerados de resultados que este " \
          "cálculo "                                                                                        \
          "alterou (contrato 1)",                                                                            \
          "[Aviso] 07/2025: os débitos do IRRF (561; R$ 1.849,90) dos pagamentos do mês foram gerados de " \
          "resultados "                                                                                      \
          "que este cálculo alterou (contrato 1)"})                                                          \
      EXPECT_NE(s.Out.find(linha), std::string::npos) << linha << "\n" << s.Out;                             \
    /* August's IRRF (July's payroll, paid in August) is not June's. */                                      \
    EXPECT_EQ(s.Out.find("08/2025: os débitos"), std::string::npos) << s.Out;                                \
    Ler([&] { EXPECT_EQ(teste_demo::DebitosDaEmpresaNoMes(1, 6), antes); });                                 \
    const teste_demo::TSaida outra = calcular(2);                                                            \
    ASSERT_EQ(outra.Codigo, 0) << outra.Out << outra.Err;                                                    \
    EXPECT_EQ(outra.Out.find("Débitos gerados de resultados"), std::string::npos) << outra.Out;              \
  }
