#pragma once
// The 13th salary's social security of the demo declared and charged: its
// employer contributions through the employer screen on the 13th's periods,
// the annual apuração (DCTFWeb of the 13th) and its debits due by 20
// December; a termination's 13th in the employer base of its month; and
// December's SEFIP, of the 13th's contracts only, naming the others.
// Included by the Firebird and PostgreSQL programs after CasosFolhaDemo.h.
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace teste_demo {

// The rows of a CSV file the host wrote (";" between fields, decimal
// comma), each as its header's name to its text.
inline std::vector<std::map<std::string, std::string>> LerCsv(const std::string& texto) {
  std::vector<std::map<std::string, std::string>> r;
  std::vector<std::string> cabecalho;
  std::istringstream in(texto);
  std::string linha;
  while (std::getline(in, linha)) {
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    std::vector<std::string> campos;
    std::istringstream l(linha);
    std::string c;
    while (std::getline(l, c, ';')) campos.push_back(c);
    if (cabecalho.empty()) {
      cabecalho = campos;
      continue;
    }
    auto& m = r.emplace_back();
    for (std::size_t i = 0; i < cabecalho.size(); ++i) m[cabecalho[i]] = i < campos.size() ? campos[i] : "";
  }
  return r;
}
inline double Decimal(std::string v) {
  for (char& c : v)
    if (c == ',') c = '.';
  return v.empty() ? 0 : std::stod(v);
}

// The federal debits of a company in a competence, "code base value due
// date apuração", as the DCTFWeb debits' consultation lists them.
inline std::vector<std::string> DebitosFederais(const std::string& csv) {
  std::vector<std::string> r;
  for (const auto& l : LerCsv(csv)) {
    char linha[160];
    std::snprintf(linha, sizeof linha, "%s %.2f %.2f %s %s", l.at("IMPOSTO").c_str(), Decimal(l.at("BASE")),
                  Decimal(l.at("VALOR")), l.at("VENCIMENTO").c_str(), l.at("APURACAO").c_str());
    r.push_back(linha);
  }
  return r;
}

}  // namespace teste_demo

#define CASOS_FOLHA_DEMO_DECIMO_TERCEIRO(Fixture)                                                            \
  /* The demo's 13th of 2025, both instalments calculated in order. The   */                                 \
  /* advance (period 6, 28/11) bears FGTS only: November's FGTS Digital    */                                \
  /* takes 8 % of it (1: 2,425.00 + 1,950.00 + 875.00 + 1,455.00 = 6,705.00 */                               \
  /* -> 536.40; 2: 6,000.00 -> 480.00), due on 20/12/2025, a Saturday:     */                                \
  /* 19/12. The 13th (period 7, 19/12) is the annual apuração's: company 1 */                              \
  /* on the 13th's base 4,850.00 + 3,900.00 + 1,750.00 + 3,181.55 =        */                                \
  /* 13,681.55: 1082 the INSS withheld 488.60 + 361.41 + 134.73 + 275.20 = */                                \
  /* 1,259.94; 1138 20 % 2,736.31; 1646 RAT 1 % x FAP 1.0 136.81; FPAS 515  */                               \
  /* each code truncated: 1170 2.5 % 342.03, 1176 0.2 % 27.36, 1191 1 %     */                               \
  /* 136.81, 1196 1.5 % 205.22, 1200 0.6 % 82.08. Company 2 (4, 12,000.00, */                                \
  /* FPAS 507): 1082 951.63 on the ceiling 8,157.41; 1138 2,400.00; 1646   */                                \
  /* 3 % 360.00; 1170 300.00, 1176 24.00, 1181 120.00, 1184 180.00, 1200   */                                \
  /* 72.00. All due on 20 December (Lei 8.620/1993 art. 7 § 2), a Saturday */                               \
  /* in 2025: 19/12/2025. The 13th's IRRF (561) is the month's, due       */                                 \
  /* 20/01/2026.                                                           */                                \
  TEST_F(Fixture, The13thsContributionsReachTheAnnualApuracaoDueOn20December) {                              \
    CalcularTiposAte(7);                                                                                     \
    if (HasFatalFailure()) return;                                                                           \
    const std::string recordsdesk = "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) + " ";             \
    auto apurar = [&](int empresa, const char* compet, int ind) {                                            \
      const teste_demo::TSaida s = Rodar(                                                                    \
          recordsdesk + "run TnDPGerarImpostoFederal --db " + Especificacao() + " pCompet=" + compet +       \
          " pIndApuracao=" + std::to_string(ind) + " pCodigoEmpresa=" + std::to_string(empresa) + " --yes"); \
      EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                              \
      EXPECT_EQ(s.Out.find("[Erro]"), std::string::npos) << s.Out;                                           \
      return s.Out;                                                                                          \
    };                                                                                                       \
    for (int empresa : {1, 2})                                                                               \
      for (int periodo : {6, 7}) {                                                                           \
        const teste_demo::TSaida s = Rodar("run TnMoxDPCalculoPatronaleSocial --db " + Especificacao() +     \
                                           " --selecao CodigoEmpresa=" + std::to_string(empresa) +           \
                                           " --selecao CodigoPerCalculo=" + std::to_string(periodo) +        \
                                           " CodigoEmpresa=" + std::to_string(empresa) +                     \
                                           " Empresas=" + std::to_string(empresa) + " --yes");               \
        ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                            \
        EXPECT_EQ(s.Out.find("não processado"), std::string::npos) << s.Out;                                 \
      }                                                                                                      \
    /* November: the advance's FGTS; no social security, and why. */                                         \
    for (int empresa : {1, 2}) {                                                                             \
      const std::string out = apurar(empresa, "11/2025", 1);                                                 \
      EXPECT_NE(out.find("Adiantamento do 13º Salário): não tem evento de base ou de desconto do INSS"),     \
                std::string::npos)                                                                           \
          << out;                                                                                            \
    }                                                                                                        \
    Ler([&] {                                                                                                \
      auto f = pl::ExecutarSQL(                                                                              \
          "SELECT CODIGOEMPRESA, VARIACAOIMPOSTO, VALORDEBITO, DATAVENCIMENTO FROM "                         \
          "DEBITOFGTS WHERE DATALCTOCTR = DATE '2025-11-01' ORDER BY 1, 2");                                 \
      std::vector<std::string> fgts;                                                                         \
      for (f->First(); !f->Eof(); f->Next()) {                                                               \
        char l[80];                                                                                          \
        std::snprintf(l, sizeof l, "%d %d %.2f %s", f->Fields(0)->AsInteger(), f->Fields(1)->AsInteger(),    \
                      f->Fields(2)->AsFloat(),                                                               \
                      pl::FormatDateTime("dd/mm/yyyy", f->Fields(3)->AsDateTime()).c_str());                 \
        fgts.push_back(l);                                                                                   \
      }                                                                                                      \
      EXPECT_EQ(fgts, (std::vector<std::string>{"1 12 536.40 19/12/2025", "2 12 480.00 19/12/2025"}));       \
    });                                                                                                      \
    /* December's monthly apuração tells the 13th is the annual one's. */                                  \
    EXPECT_NE(apurar(1, "12/2025", 1).find("período 7 da empresa 1 (13º Salário): é da apuração Anual"),     \
              std::string::npos);                                                                            \
    const std::map<int, std::vector<std::string>> esperado = {                                               \
        {1,                                                                                                  \
         {"561 10806.34 369.81 20/01/2026 Mensal", "1082 13681.55 1259.94 19/12/2025 Anual",                 \
          "1138 13681.55 2736.31 19/12/2025 Anual", "1170 13681.55 342.03 19/12/2025 Anual",                 \
          "1176 13681.55 27.36 19/12/2025 Anual", "1191 13681.55 136.81 19/12/2025 Anual",                   \
          "1196 13681.55 205.22 19/12/2025 Anual", "1200 13681.55 82.08 19/12/2025 Anual",                   \
          "1646 13681.55 136.81 19/12/2025 Anual"}},                                                         \
        {2,                                                                                                  \
         {"561 11048.37 2129.57 20/01/2026 Mensal", "1082 8157.41 951.63 19/12/2025 Anual",                  \
          "1138 12000.00 2400.00 19/12/2025 Anual", "1170 12000.00 300.00 19/12/2025 Anual",                 \
          "1176 12000.00 24.00 19/12/2025 Anual", "1181 12000.00 120.00 19/12/2025 Anual",                   \
          "1184 12000.00 180.00 19/12/2025 Anual", "1200 12000.00 72.00 19/12/2025 Anual",                   \
          "1646 12000.00 360.00 19/12/2025 Anual"}}};                                                        \
    for (int empresa : {1, 2}) {                                                                             \
      SCOPED_TRACE("empresa " + std::to_string(empresa));                                                    \
      const std::string out = apurar(empresa, "12/2025", 2);                                                 \
      EXPECT_NE(out.find("Impostos Federais gerados com sucesso!"), std::string::npos) << out;               \
      const teste_demo::TSaida c =                                                                           \
          Rodar("consulta DebitosDemo02 --db " + Especificacao() +                                           \
                " -p CODIGOEMPRESA=" + std::to_string(empresa) +                                             \
                " -p DATAINICIAL=01/12/2025 -p DATAFINAL=31/12/2025 --formato csv");                         \
      ASSERT_EQ(c.Codigo, 0) << c.Err;                                                                       \
      EXPECT_EQ(teste_demo::DebitosFederais(c.Out), esperado.at(empresa));                                   \
      /* The debits against the recorded bases and tax rows of the 13th:   */                                \
      /* 1082 the INSS withheld (incidence 32), 1138 the employer part, the */                               \
      /* RAT and the third parties the tax rows' totals of period 7.        */                               \
      Ler([&] {                                                                                              \
        auto soma = [&](const std::string& sql) {                                                            \
          auto q = pl::ExecutarSQL(sql, pl::Variant(empresa));                                               \
          return q->Fields(0)->IsNull() ? 0.0 : q->Fields(0)->AsFloat();                                     \
        };                                                                                                   \
        const std::string debito =                                                                           \
            "SELECT SUM(VALORDEBITO) FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = :E AND FORMAPAGAMENTO = 4 "    \
            "AND DATALCTOCTR = DATE '2025-12-01' AND CODIGOIMPOSTO ";                                        \
        EXPECT_NEAR(soma(debito + "= 1082"),                                                                 \
                    soma("SELECT SUM(VALOR) FROM CALCULOESOCIAL WHERE CODIGOEMPRESA = :E AND "               \
                         "CODIGOPERCALCULO = 7 AND CODIGOGRUPOIMPOSTO = '80' AND INCIDESOCIAL = 32 AND "     \
                         "INDAPURACAO = 2"),                                                                 \
                    0.001);                                                                                  \
        const std::string linhas = "FROM IMPOSTOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = 7";  \
        EXPECT_NEAR(soma(debito + "= 1138"), soma("SELECT SUM(INSSPARTEEMP) " + linhas), 0.001);             \
        EXPECT_NEAR(soma(debito + "= 1646"), soma("SELECT SUM(INSSPARTESAT) " + linhas), 0.001);             \
        EXPECT_NEAR(soma(debito + "BETWEEN 1170 AND 1200"), soma("SELECT SUM(INSSPARTETERC) " + linhas),     \
                    0.001);                                                                                  \
      });                                                                                                    \
      /* The DCTFWeb consultation of the annual apuração: each worker's      */                            \
      /* employer part, RAT and third parties add up to the debits.          */                              \
      const teste_demo::TSaida k =                                                                           \
          Rodar("run TnmoxDPConsultaDCTFWeb --db " + Especificacao() +                                       \
                " pCompet=12/2025 pIndApuracao=2 pAtualizarRetorno=0 pModoExibicao=2"                        \
                " pCodigoEmpresa=" +                                                                         \
                std::to_string(empresa) + " --yes");                                                         \
      ASSERT_EQ(k.Codigo, 0) << k.Out << k.Err;                                                              \
      std::ifstream arq(pasta_ / "TnmoxDPConsultaDCTFWeb_dsCategeSocialFunc.csv", std::ios::binary);         \
      std::stringstream texto;                                                                               \
      texto << arq.rdbuf();                                                                                  \
      double parte = 0, rat = 0, terceiros = 0;                                                              \
      for (const auto& l : teste_demo::LerCsv(texto.str())) {                                                \
        parte += teste_demo::Decimal(l.at("INSSPARTEEMP"));                                                  \
        rat += teste_demo::Decimal(l.at("INSSParteSAT"));                                                    \
        terceiros += teste_demo::Decimal(l.at("INSSPARTETERC"));                                             \
      }                                                                                                      \
      const bool um = empresa == 1;                                                                          \
      EXPECT_NEAR(parte, um ? 2736.31 : 2400.00, 0.001);                                                     \
      EXPECT_NEAR(rat, um ? 136.81 : 360.00, 0.001);                                                         \
      EXPECT_NEAR(terceiros,                                                                                 \
                  um ? 342.03 + 27.36 + 136.81 + 205.22 + 82.08 : 300.00 + 24.00 + 120.00 + 180.00 + 72.00,  \
                  0.001);                                                                                    \
    }                                                                                                        \
  }                                                                                                          \
                                                                                                             \
  /* The 13th's employer rules sum the 13th (12) and the 13th's base that is  */                             \
  /* the employer's own (14), never the 13th of the maternity pay (22, no     */                             \
  /* employer contribution: STF, RE 576.967). Company 1's 13th given two more */                             \
  /* items, 1,000.00 of incidence 14 to 1/1 and 500.00 of 22 to 1/2: the      */                             \
  /* employer's base 13,681.55 + 1,000.00 = 14,681.55; 1138 20 % 2,936.31,    */                             \
  /* 1646 1 % 146.8155 -> 146.81, each third party truncated: 1170 2.5 %      */                             \
  /* 367.03875 -> 367.03, 1176 0.2 % 29.3631 -> 29.36, 1191 1 % 146.81, 1196  */                             \
  /* 1.5 % 220.22325 -> 220.22, 1200 0.6 % 88.0893 -> 88.08; 1082 the INSS    */                             \
  /* withheld as it was, 1,259.94.                                            */                             \
  TEST_F(Fixture, The13thsAnnualChargesTakeTheEmployersOwnBaseAndLeaveTheMaternitysOut) {                    \
    CalcularTiposAte(7);                                                                                     \
    if (HasFatalFailure()) return;                                                                           \
    Ler([] {                                                                                                 \
      pl::TTransacao t;                                                                                      \
      for (const char* sql :                                                                                 \
           {"INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOEVENTOESOCIAL, INCIDESOCIALCP, " \
            "INCIDESOCIALIRRF, INCIDESOCIALFGTS, CODINCPISPASEP) VALUES (95, '13º Exclusivo do Empregador', 1, 5001, " \
            "14, 12, 0, '00')",                                                                              \
            "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOEVENTOESOCIAL, INCIDESOCIALCP, " \
            "INCIDESOCIALIRRF, INCIDESOCIALFGTS, CODINCPISPASEP) VALUES (96, '13º Salário-Maternidade', 1, 4051, " \
            "22, 12, 0, '00')",                                                                              \
            "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "    \
            "VALOREVENTO) VALUES (1, 1, 7, 95, 1000.00)",                                                    \
            "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "    \
            "VALOREVENTO) VALUES (1, 2, 7, 96, 500.00)"})                                                    \
        pl::ExecutarSQLDireto(sql);                                                                          \
      t.Commit();                                                                                            \
    });                                                                                                      \
    teste_demo::TSaida s = Rodar("run TnMoxDPCalculoPatronaleSocial --db " + Especificacao() +               \
                                 " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=7 CodigoEmpresa=1 "  \
                                 "Empresas=1 --yes");                                                        \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    s = Rodar("--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) + " run TnDPGerarImpostoFederal --db " + \
              Especificacao() + " pCompet=12/2025 pIndApuracao=2 pCodigoEmpresa=1 --yes");                   \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    const teste_demo::TSaida c = Rodar("consulta DebitosDemo02 --db " + Especificacao() +                    \
                                       " -p CODIGOEMPRESA=1 -p DATAINICIAL=01/12/2025 -p DATAFINAL=31/12/2025 " \
                                       "--formato csv");                                                     \
    ASSERT_EQ(c.Codigo, 0) << c.Err;                                                                         \
    EXPECT_EQ(teste_demo::DebitosFederais(c.Out),                                                            \
              (std::vector<std::string>{                                                                     \
                  "561 10806.34 369.81 20/01/2026 Mensal", "1082 13681.55 1259.94 19/12/2025 Anual",         \
                  "1138 14681.55 2936.31 19/12/2025 Anual", "1170 14681.55 367.03 19/12/2025 Anual",         \
                  "1176 14681.55 29.36 19/12/2025 Anual", "1191 14681.55 146.81 19/12/2025 Anual",           \
                  "1196 14681.55 220.22 19/12/2025 Anual", "1200 14681.55 88.08 19/12/2025 Anual",           \
                  "1646 14681.55 146.81 19/12/2025 Anual"}));                                                \
  }                                                                                                          \
                                                                                                             \
  /* A termination's 13th is in the employer base of its month (Decreto   */                                 \
  /* 3.048/1999 art. 214 § 6), as its INSS withheld is in the month's     */                                \
  /* 1082: August 2025 of company 2 with a monthly payroll, the month's    */                                \
  /* base 25,992.67 and the 13th of 2/2 (1,400.00) and 2/3 (2,700.00):     */                                \
  /* 30,092.67. 1138 20 % 6,018.53 (6,018.534); 1646 3 % 902.78; FPAS 507  */                                \
  /* 1170 752.31, 1176 60.18, 1181 300.92, 1184 451.39, 1200 180.55; 1082  */                                \
  /* 2,348.78 + 325.23 = 2,674.01 on the employees' bases 26,250.08 (the   */                                \
  /* 13th's 4,100.00 with them). Due on 19/09/2025 (the 20th a Saturday).  */                                \
  TEST_F(Fixture, ATerminationsThirteenthIsInTheMonthsEmployerBase) {                                        \
    teste_demo::TSaida s = Calcular(2, 8, "'Funcs=2;3'");                                                    \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    s = Rodar("run TnMoxDPCriarPeriodoCalculoAutomatico --db " + Especificacao() +                           \
              " pCodigoTipoCalc=1 pCompetencia=08/2025 pEmpresas=2");                                        \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    s = Calcular(2, 13);                                                                                     \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    s = Rodar("--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) + " run TnDPGerarImpostoFederal --db " + \
              Especificacao() + " pCompet=08/2025 pIndApuracao=1 pCodigoEmpresa=2 --yes");                   \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    const teste_demo::TSaida c =                                                                             \
        Rodar("consulta DebitosDemo02 --db " + Especificacao() +                                             \
              " -p CODIGOEMPRESA=2 -p DATAINICIAL=01/08/2025 -p DATAFINAL=31/08/2025 --formato csv");        \
    ASSERT_EQ(c.Codigo, 0) << c.Err;                                                                         \
    EXPECT_EQ(teste_demo::DebitosFederais(c.Out),                                                            \
              (std::vector<std::string>{                                                                     \
                  "1082 26250.08 2674.01 19/09/2025 Mensal", "1138 30092.67 6018.53 19/09/2025 Mensal",      \
                  "1170 30092.67 752.31 19/09/2025 Mensal", "1176 30092.67 60.18 19/09/2025 Mensal",         \
                  "1181 30092.67 300.92 19/09/2025 Mensal", "1184 30092.67 451.39 19/09/2025 Mensal",        \
                  "1200 30092.67 180.55 19/09/2025 Mensal", "1646 30092.67 902.78 19/09/2025 Mensal"}));     \
    Ler([&] {                                                                                                \
      auto base = pl::ExecutarSQL(                                                                           \
          "SELECT SUM(VALOR) FROM CALCULOESOCIAL WHERE CODIGOEMPRESA = 2 AND "                               \
          "COMPETPERAPUR = DATE '2025-08-01' AND CODIGOGRUPOIMPOSTO = '80' AND "                             \
          "INCIDESOCIAL IN (11, 12)");                                                                       \
      EXPECT_NEAR(base->Fields(0)->AsFloat(), 30092.67, 0.001);                                              \
    });                                                                                                      \
  }                                                                                                          \
                                                                                                             \
  /* December 2025 has only the 13th calculated (1/1, 1/2, 1/6, 1/7 and     */                               \
  /* 2/4): a SEFIP file of 12/2025 (FGTS Digital off) holds their records   */                               \
  /* 30 and names the active contracts it leaves out, 1/3, 1/4, 1/5, 2/1    */                               \
  /* and 2/5 (2/2 and 2/3 were dismissed in August).                        */                               \
  TEST_F(Fixture, ASefipNamesTheActiveContractsLeftOutForNoCalculation) {                                    \
    CalcularTiposAte(7);                                                                                     \
    if (HasFatalFailure()) return;                                                                           \
    const auto ini = pasta_ / "folha.ini";                                                                   \
    {                                                                                                        \
      std::ofstream f(ini);                                                                                  \
      f << "[Configuracao]\nHabilitaFGTSDigital=0\n";                                                        \
    }                                                                                                        \
    ambiente_ = "FOLHA_INI=" + ini.string() + " ";                                                           \
    const auto pasta = pasta_ / "sefip";                                                                     \
    std::filesystem::create_directories(pasta);                                                              \
    const teste_demo::TSaida s =                                                                             \
        Rodar("run TnmoxDPSefip --db " + Especificacao() +                                                   \
              " Compet=01/12/2025 TipoArq1=1 Empresas=1..2"                                                  \
              " BuscarPorteEmp=1 VersaoValid=600 TipoGPS1=1 RecolFGTS=1 pCodigoImposto=115 RespArq=1"        \
              " PessoaContato=2 DataVctoGFIP=07/01/2026 DataRecolGFIP=07/01/2026 DataRecolGPS=20/01/2026"    \
              " PastaArq=" +                                                                                 \
              pasta.string());                                                                               \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    const std::string titulo =                                                                               \
        "[Aviso] Contratos ativos em 12/2025 sem cálculo na competência, fora do "                         \
        "arquivo SEFIP (calcule-os e gere o arquivo de novo)\n";                                             \
    const std::size_t t = s.Out.find(titulo);                                                                \
    ASSERT_NE(t, std::string::npos) << s.Out;                                                                \
    std::vector<std::string> nomeados;                                                                       \
    std::istringstream linhas(s.Out.substr(t + titulo.size()));                                              \
    for (std::string l; std::getline(linhas, l) && l.rfind("  [Aviso] ", 0) == 0;)                           \
      nomeados.push_back(l.substr(10));                                                                      \
    EXPECT_EQ(nomeados, (std::vector<std::string>{"Empresa 1, contrato 3 (Márcia Lima Gonçalves).",          \
                                                  "Empresa 1, contrato 4 (Pedro Henrique Alves).",           \
                                                  "Empresa 1, contrato 5 (Luíza Fernandes Rocha).",          \
                                                  "Empresa 2, contrato 1 (Roberto Nunes Farias).",           \
                                                  "Empresa 2, contrato 5 (Marcos Antônio Teixeira)."}));     \
    /* The file's workers (records 30, the name from position 54): the 13th's. */                            \
    std::ifstream arq(pasta / "SEFIP.RE", std::ios::binary);                                                 \
    std::vector<std::string> trabalhadores;                                                                  \
    for (std::string l; std::getline(arq, l);)                                                               \
      if (l.rfind("30", 0) == 0) trabalhadores.push_back(pl::Trim(l.substr(53, 10)));                        \
    EXPECT_EQ(trabalhadores, (std::vector<std::string>{"ANA BEATRI", "JOAO CARLO", "CARLOS EDU",             \
                                                       "FERNANDA C", "HELENA VAS"}));                        \
  }                                                                                                            \
                                                                                                              \
  /* December's payroll of 1/7 (period 14, paid on 06/01/2026) revises the */                                 \
  /* 13th's overtime average (events 311 paid, 321 taken back): the        */                                 \
  /* difference is the 13th's base, so the employer's 13th charges and the */                                 \
  /* annual apuração take it (Lei 8.212/1991 art. 28 § 7; Decreto           */                                \
  /* 3.048/1999 art. 214 § 6), a difference taken back lowering the base;   */                                \
  /* the month keeps its own base. Figures of company 1:                    */                                \
  /* - the union's rule, 4 h of overtime in December: 311 7.18, 802 0.86;   */                                \
  /*   annual base 13,681.55 + 7.18 = 13,688.73; 1082 1,259.94 + 0.86 =     */                                \
  /*   1,260.80; 1138 20 % 2,737.746 -> 2,737.74; 1646 1 % 136.88; FPAS 515 */                                \
  /*   1170 2.5 % 342.21825 -> 342.21, 1176 0.2 % 27.37746 -> 27.37, 1191  */                                 \
  /*   1 % 136.88, 1196 1.5 % 205.33095 -> 205.33, 1200 0.6 % 82.13238 ->   */                                \
  /*   82.13. The month: 2,860.00 + 300.00 + 86.18 = 3,246.18, 1138 20 %     */                               \
  /*   649.236 -> 649.23;                                                   */                                \
  /* - no union rule (the 13th's average 23.50, INSS 275.43), no December   */                                \
  /*   overtime: 321 1.95, 962 0.23; annual base 4,850.00 + 3,900.00 +      */                                \
  /*   1,750.00 + 3,183.50 - 1.95 = 13,681.55, the 13th as finally due      */                                \
  /*   (3,160.00 + 21.55 for 1/7); 1082 488.60 + 361.41 + 134.73 + 275.43 - */                                \
  /*   0.23 = 1,259.94; the charges those of 13,681.55 (2,736.31, 136.81,  */                                 \
  /*   342.03, 27.36, 136.81, 205.22, 82.08). The month: 3,160.00, 632.00.  */                                \
  /* The 1082's base is the employees' 13th as finally due too: 13,688.73 */                                  \
  /* and 13,681.55; the month's 1082 the month's INSS base alone, 3,246.18 */                                 \
  /* (282.96) and 3,160.00 (272.61), not with December's whole revised   */                                   \
  /* 13th added. The FGTS stays the month's (the FGTS Digital of 12/2025, */                                  \
  /* the 13th's FGTS under variation 12, 8 % per contract): 311's 7.18   */                                   \
  /* adds 0.57 (0.5744) to 194.00 + 156.00 + 80.00 + 128.12, 558.69, and */                                   \
  /* 321's 1.95 takes 0.16 (0.156) from 194.00 + 156.00 + 80.00 + 128.28, */                                  \
  /* 558.12 (6,978.50 - 1.95 = 6,976.55): the payroll's FGTS of December */                                   \
  /* is 252.80 - 0.16 = 252.64 (8 % of 3,158.05).                         */                                  \
  TEST_F(Fixture, DecembersRevisionOfThe13thsAverageIsThe13thsAnnualBase) {                                   \
    CalcularTiposAte(7);                                                                                      \
    if (HasFatalFailure()) return;                                                                            \
    struct TCaso {                                                                                            \
      const char* Nome;                                                                                       \
      std::vector<std::string> Sql;                                                                           \
      std::vector<std::string> Anual, Mensal, Fgts;                                                           \
    };                                                                                                        \
    const TCaso casos[] = {                                                                                   \
        {"regra do sindicato, 4 horas extras em dezembro: a diferença paga",                                  \
         {"INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "             \
          "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, SEQ, POSSUIPARCELAMENTO) VALUES (1, 14, 1, "           \
          "DATE '2025-12-01', DATE '2025-12-01', DATE '2025-12-31', DATE '2026-01-06', 1, '0')",              \
          "INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "      \
          "SEQ, REFEREVENTO, VALOREVENTO) VALUES (1, 7, 14, 20, 1, 240, 0)"},                                 \
         {"1082 13688.73 1260.80 19/12/2025 Anual", "1138 13688.73 2737.74 19/12/2025 Anual",                 \
          "1170 13688.73 342.21 19/12/2025 Anual", "1176 13688.73 27.37 19/12/2025 Anual",                    \
          "1191 13688.73 136.88 19/12/2025 Anual", "1196 13688.73 205.33 19/12/2025 Anual",                   \
          "1200 13688.73 82.13 19/12/2025 Anual", "1646 13688.73 136.88 19/12/2025 Anual"},                   \
         {"1082 3246.18 282.96", "1138 3246.18 649.23"},                                                      \
         {"11 3246.18 259.69", "12 6983.73 558.69"}},                                                         \
        {"sem regra do sindicato, sem horas extras em dezembro: a diferença descontada",                      \
         {"UPDATE SINDCONVENCAO SET MESESMEDIAHORAEXT = 0, DIVISORMEDIAHORAEXT = 0, MAIORESMEDIAHORAEXT = 0", \
          "DELETE FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 14"},                    \
         {"1082 13681.55 1259.94 19/12/2025 Anual", "1138 13681.55 2736.31 19/12/2025 Anual",                 \
          "1170 13681.55 342.03 19/12/2025 Anual", "1176 13681.55 27.36 19/12/2025 Anual",                    \
          "1191 13681.55 136.81 19/12/2025 Anual", "1196 13681.55 205.22 19/12/2025 Anual",                   \
          "1200 13681.55 82.08 19/12/2025 Anual", "1646 13681.55 136.81 19/12/2025 Anual"},                   \
         {"1082 3160.00 272.61", "1138 3160.00 632.00"},                                                      \
         {"11 3160.00 252.80", "12 6976.55 558.12"}},                                                         \
    };                                                                                                        \
    const std::string recordsdesk = "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) + " ";              \
    for (const TCaso& k : casos) {                                                                            \
      SCOPED_TRACE(k.Nome);                                                                                   \
      Ler([&] { teste_demo::AplicarSql(k.Sql); });                                                            \
      for (int periodo : {2, 6, 7, 14}) {                                                                     \
        const teste_demo::TSaida s = Calcular(1, periodo, "'Funcs=7'");                                       \
        ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
      }                                                                                                       \
      for (int periodo : {7, 14}) {                                                                           \
        const teste_demo::TSaida s = Rodar("run TnMoxDPCalculoPatronaleSocial --db " + Especificacao() +      \
                                           " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=" +         \
                                           std::to_string(periodo) + " CodigoEmpresa=1 Empresas=1 --yes");    \
        ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
      }                                                                                                       \
      std::vector<std::string> anual, mensal;                                                                 \
      for (int ind : {1, 2}) {                                                                                \
        const teste_demo::TSaida s = Rodar(recordsdesk + "run TnDPGerarImpostoFederal --db " + Especificacao() + \
                                           " pCompet=12/2025 pIndApuracao=" + std::to_string(ind) +           \
                                           " pCodigoEmpresa=1 --yes");                                        \
        ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
        EXPECT_EQ(s.Out.find("[Erro]"), std::string::npos) << s.Out;                                          \
      }                                                                                                       \
      const teste_demo::TSaida c = Rodar("consulta DebitosDemo02 --db " + Especificacao() +                   \
                                         " -p CODIGOEMPRESA=1 -p DATAINICIAL=01/12/2025 -p DATAFINAL=31/12/2025 " \
                                         "--formato csv");                                                    \
      ASSERT_EQ(c.Codigo, 0) << c.Err;                                                                        \
      for (const std::string& l : teste_demo::DebitosFederais(c.Out)) {                                       \
        if (l.size() > 5 && l.compare(l.size() - 5, 5, "Anual") == 0)                                         \
          anual.push_back(l);                                                                                 \
        else if (l.rfind("1082 ", 0) == 0 || l.rfind("1138 ", 0) == 0)                                        \
          mensal.push_back(l.substr(0, l.find(' ', l.find(' ', 5) + 1)));                                     \
      }                                                                                                       \
      EXPECT_EQ(anual, k.Anual) << c.Out;                                                                     \
      EXPECT_EQ(mensal, k.Mensal) << c.Out;                                                                   \
      std::vector<std::string> fgts;                                                                          \
      Ler([&] {                                                                                               \
        auto d = pl::ExecutarSQL("SELECT VARIACAOIMPOSTO, BASECALCULO, VALORDEBITO FROM DEBITOFGTS WHERE "    \
                                 "CODIGOEMPRESA = 1 AND DATALCTOCTR = DATE '2025-12-01' ORDER BY 1");         \
        for (d->First(); !d->Eof(); d->Next()) {                                                              \
          char linha[80];                                                                                     \
          std::snprintf(linha, sizeof linha, "%d %.2f %.2f", d->Fields(0)->AsInteger(), d->Fields(1)->AsFloat(), \
                        d->Fields(2)->AsFloat());                                                             \
          fgts.push_back(linha);                                                                              \
        }                                                                                                     \
      });                                                                                                     \
      EXPECT_EQ(fgts, k.Fgts);                                                                                \
    }                                                                                                         \
  }                                                                                                            \
                                                                                                              \
  /* 2/4's 13th (12,000.00) is over the ceiling (8,157.41): December's     */                                 \
  /* revision of its overtime average withholds no INSS (no 802), and its  */                                 \
  /* base alone reaches the annual apuração, so a December calculated     */                                  \
  /* again names the annual debits too. The hour 12,000.00 / 220 x 1.5 =   */                                 \
  /* 81.8181; December's 10 h 818.18, the average (0 + 600) / 12 = 50 min  */                                 \
  /* 68.18 (311): the annual base 12,000.00 + 68.18 = 12,068.18, 1138 20 % */                                 \
  /* 2,413.636 -> 2,413.63; the month 12,000.00 + 818.18 = 12,818.18,      */                                 \
  /* 2,563.636 -> 2,563.63. At 12 h: the average 60 min, 81.82: 12,081.82, */                                \
  /* 2,416.364 -> 2,416.36; the month 12 x 81.8181 = 981.82: 12,981.82,    */                                \
  /* 2,596.364 -> 2,596.36.                                                 */                                \
  TEST_F(Fixture, DecembersRevisionOfA13thOverTheCeilingNamesTheAnnualDebits) {                               \
    CalcularTiposAte(7);                                                                                      \
    if (HasFatalFailure()) return;                                                                            \
    Ler([] {                                                                                                  \
      teste_demo::AplicarSql(                                                                                 \
          {"INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, " \
           "DATAFINALFOLHA, DATAPGTO, SEQ, POSSUIPARCELAMENTO) VALUES (2, 14, 1, DATE '2025-12-01', "         \
           "DATE '2025-12-01', DATE '2025-12-31', DATE '2026-01-06', 1, '0')",                                \
           "INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, " \
           "REFEREVENTO, VALOREVENTO) VALUES (2, 4, 14, 20, 1, 600, 0)"});                                    \
    });                                                                                                       \
    const std::string recordsdesk = "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) + " ";              \
    auto apurar = [&] {                                                                                       \
      for (int ind : {1, 2}) {                                                                                \
        const teste_demo::TSaida s = Rodar(recordsdesk + "run TnDPGerarImpostoFederal --db " + Especificacao() + \
                                           " pCompet=12/2025 pIndApuracao=" + std::to_string(ind) +           \
                                           " pCodigoEmpresa=2 --yes");                                        \
        EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
      }                                                                                                       \
      const teste_demo::TSaida c = Rodar("consulta DebitosDemo02 --db " + Especificacao() +                   \
                                         " -p CODIGOEMPRESA=2 -p DATAINICIAL=01/12/2025 -p DATAFINAL=31/12/2025 " \
                                         "--formato csv");                                                    \
      EXPECT_EQ(c.Codigo, 0) << c.Err;                                                                        \
      std::vector<std::string> r;                                                                             \
      for (const std::string& l : teste_demo::DebitosFederais(c.Out))                                         \
        if (l.rfind("1138 ", 0) == 0) r.push_back(l);                                                         \
      return r;                                                                                               \
    };                                                                                                        \
    teste_demo::TSaida s = Calcular(2, 14, "'Funcs=4'");                                                      \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    EXPECT_EQ(apurar(), (std::vector<std::string>{"1138 12818.18 2563.63 20/01/2026 Mensal",                  \
                                                  "1138 12068.18 2413.63 19/12/2025 Anual"}));                \
    Ler([] {                                                                                                  \
      teste_demo::AplicarSql({"UPDATE EVENTOVARIAVEL SET REFEREVENTO = 720 WHERE CODIGOEMPRESA = 2 AND "      \
                              "CODIGOFUNCCONTR = 4 AND CODIGOPERCALCULO = 14"});                              \
    });                                                                                                       \
    /* With the debits' plug-in, as the clerk's host runs it. */                                              \
    s = Rodar(recordsdesk + "run TnmoxDPCalculo --db " + Especificacao() +                                    \
              " --selecao CodigoEmpresa=2 --selecao CodigoPerCalculo=14 --yes 'Funcs=4'");                    \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    EXPECT_NE(s.Out.find("(TnDPGerarImpostoFederal pCompet=12/2025 pIndApuracao=1 e 2)"), std::string::npos)  \
        << s.Out;                                                                                             \
    EXPECT_EQ(apurar(), (std::vector<std::string>{"1138 12981.82 2596.36 20/01/2026 Mensal",                  \
                                                  "1138 12081.82 2416.36 19/12/2025 Anual"}));                \
  }
