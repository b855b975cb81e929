#pragma once
// The HomologNet screen on a fixture of five terminations of two companies:
// company 1 has an hourly employee (10), a monthly one with danger pay
// terminated on the 1st (11) and a teacher (12), 10 and 12 with the same
// initial data and 11 with another notice; company 2 has an employee without
// a position history (20) and one with a 7-digit CEP (21).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/DM.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/tests/support/TelaComPastaFixture.h"

namespace teste_homolognet {

namespace fs = std::filesystem;

inline std::vector<std::string> Fixture() {
  std::vector<std::string> s = {
      "INSERT INTO OPCAOSISTEMA (FORMACALCFER13SAL, NOMEARQHOMOLOGNET) VALUES (1, 'HN_{EMPRESA}_{CONTRATO}')",
      "INSERT INTO TIPOLOGRADOURO (CODIGOTIPOLOGR, DESCRTIPOLOGR) VALUES (1, 'RUA')",
      "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('SC', 8047, 'BLUMENAU')",
      "INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, CAUSAAFASTHOMOLOGNET) VALUES (1, 'Sem justa causa', 'SJ2')",
      "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR) VALUES (1, 'Empregado', '01')",
      "INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (1, 'Auxiliar', '4110-10')",
      "INSERT INTO ESCALA (CODIGOESCALA, DESCRESCALA, CARGAHORSEMANAL, CARGAHORDIARIA) VALUES (1, '44 h', 2640, 480)",
      "INSERT INTO SINDICATO (CODIGOSIND, NOMESIND, INSCRFEDERAL, CODIGOSINDMTE) VALUES "
      "(5, 'Comerciários', '11.222.333/0001-81', '000.123.456.78901')",
      "INSERT INTO SINDCONVENCAO (CODIGOSIND, DATAEFEITO, DATAINICIAL, MESDATABASE, MESESMEDIAVALVAR, MAIORESMEDIAVALVAR, "
      "TIPOMEDIAVALVAR, PERCADICNOT) VALUES (5, DATE '2020-01-01', DATE '2020-01-01', 5, 6, 3, 1, 20)",
      "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, CODIGOEVENTOHOMOLOGNET, TIPOEVENTO) VALUES "
      "(5002, 'Salário', '01.01.01.01', 1, 1)",
      "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, CODIGOEVENTOHOMOLOGNET, TIPOEVENTO) VALUES "
      "(120, 'Periculosidade', '01.01.05.01', 14, 1)",
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES "
      "(1, 1, 1, DATE '2024-02-01')",
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES "
      "(1, 2, 1, DATE '2024-01-01')",
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES "
      "(2, 1, 1, DATE '2024-02-01')",
  };
  for (int e : {1, 2}) {
    s.push_back("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL, CODIGOTIPOLOGR, "
                "ENDERESTAB, NUMENDERESTAB, COMPLENDERESTAB, CEPENDERESTAB, BAIRROENDERESTAB, SIGLAESTADO, "
                "CODIGOMUNIC, CODIGOATIVFEDERAL) VALUES (" +
                std::to_string(e) + ", 1, 'Padaria São João', 2, '1234567800" + std::to_string(e) +
                "95', 1, 'DAS FLORES', '123', 'SALA 2', '89010-100', 'CENTRO', 'SC', 8047, '1091-1/01')");
    s.push_back("INSERT INTO ESTABSIND (CODIGOEMPRESA, CODIGOESTAB, CODIGOSIND) VALUES (" + std::to_string(e) +
                ", 1, 5)");
  }
  struct Func {
    int empresa, contrato;
    const char* nome;
    const char* cep;
    int forma, tipoSal;
    const char* adm;
    const char* resc;
    int aviso;
    bool cargo;
  };
  const Func funcs[] = {
      {1, 10, "ANA HORISTA", "89010-100", 1, 3, "2020-05-10", "2024-03-15", 30, true},
      {1, 11, "BRUNO MENSALISTA", "89010-100", 1, 1, "2021-01-04", "2024-03-01", 33, true},
      {1, 12, "CARLA PROFESSORA", "89010-100", 2, 1, "2019-02-01", "2024-03-20", 30, true},
      {2, 20, "DANIEL SEM CARGO", "89010-100", 1, 1, "2022-01-10", "2024-03-10", 30, false},
      {2, 21, "EVA CEP CURTO", "8901-010", 1, 1, "2022-01-10", "2024-03-12", 30, true},
  };
  for (const Func& f : funcs) {
    const std::string e = std::to_string(f.empresa), c = std::to_string(f.contrato);
    const std::string ec = e + ", " + c;
    s.push_back("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, SEXO, PISFUNC, CODIGOTIPOLOGR, "
                "ENDERECO, NUMEROENDER, BAIRRO, SIGLAESTADO, CODIGOMUNIC, CEP) VALUES (" + c + ", '" + f.nome +
                "', '123.456.789-" + c + "', DATE '1990-05-17', '2', '120123456" + c +
                "', 1, 'DAS PALMEIRAS', '45', 'VELHA', 'SC', 8047, '" + f.cep + "')");
    s.push_back("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
                "DATADEM, CATEGORIA, FORMACALCULO) VALUES (" + ec + ", " + c + ", 1, DATE '" + f.adm + "', DATE '" +
                f.resc + "', 1, " + std::to_string(f.forma) + ")");
    s.push_back("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (" + ec +
                ", DATE '" + f.adm + "', 1)");
    if (f.cargo)
      s.push_back("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (" + ec +
                  ", DATE '" + f.adm + "', 1)");
    s.push_back("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (" + ec +
                ", DATE '" + f.adm + "', 1)");
    s.push_back("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
                "VALUES (" + ec + ", DATE '" + f.adm + "', 1, " + std::to_string(f.tipoSal) + ", 5500)");
    s.push_back("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (" + ec +
                ", DATE '" + f.adm + "', 5)");
    s.push_back("INSERT INTO FUNCCTPS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, NUMEROCTPS, SERIECTPS, "
                "SIGLAESTADOCTPS) VALUES (" + ec + ", DATE '" + f.adm + "', '1234', '00123', 'SC')");
    s.push_back("INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO, "
                "DIASFALTAS) VALUES (" + ec + ", DATE '2023-05-10', DATE '2024-05-09', 0, 2)");
    s.push_back("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, "
                "TIPORESCISAO, CODIGOCAUSA, DIASAVINDEN, DIASTRAB, REMUNRESC, CUMPRIUJORNADAINTEGRALSEMAFAST, "
                "TIPOCONTRHOMOLOGNET) VALUES (" + ec + ", 1, DATE '" + f.resc + "', DATE '" + f.resc + "', 1, 1, " +
                std::to_string(f.aviso) + ", 15, 2100.50, 1, 1)");
    s.push_back("INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, BASEEVENTO, "
                "REFEREVENTO, VALOREVENTO) VALUES (" + ec + ", 1, 5002, 25, 100, 2500)");
  }
  // The teacher's hours: 1200 + 1410 minutes a week.
  s.push_back("INSERT INTO FUNCHORPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DIASEMANA, SEQ, CODIGOEVENTO, NUMEROHORAS) "
              "VALUES (1, 12, DATE '2019-02-01', 2, 1, 5002, 1200)");
  s.push_back("INSERT INTO FUNCHORPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DIASEMANA, SEQ, CODIGOEVENTO, NUMEROHORAS) "
              "VALUES (1, 12, DATE '2019-02-01', 3, 1, 5002, 1410)");
  // February 2024 is calculated for the three of company 1; January only for
  // 10, without event 5002.
  for (const char* c : {"10", "11", "12"}) {
    s.push_back(std::string("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, ") +
                c + ", 1)");
    s.push_back(std::string("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
                            "BASEEVENTO, REFEREVENTO, VALOREVENTO) VALUES (1, ") + c + ", 1, 5002, 25, 220, 5500)");
  }
  s.push_back("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, 10, 2)");
  s.push_back("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
              "REFEREVENTO, VALOREVENTO) VALUES (1, 11, 1, 120, 0, 0, 300)");
  // Absences of 11: 960 minutes in February's calculation, 480 in the
  // termination (an event without HomologNet code).
  s.push_back("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, TIPOEVENTO) VALUES "
              "(300, 'Faltas injustificadas', '02.07.01.05', 3)");
  s.push_back("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
              "REFEREVENTO, VALOREVENTO) VALUES (1, 11, 1, 300, 0, 960, 0)");
  s.push_back("INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, BASEEVENTO, "
              "REFEREVENTO, VALOREVENTO) VALUES (1, 11, 1, 300, 0, 480, 0)");
  s.push_back("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (2, 20, 1)");
  s.push_back("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (2, 21, 1)");
  return s;
}

class CasosHomologNet : public teste_tela_pasta::TelaComPastaFixture {
 protected:
  CasosHomologNet() : TelaComPastaFixture("homolognet", &Fixture) {}

  // Runs the screen; the tree's lines "kind text", with their depth as
  // leading blanks.
  std::vector<std::string> Gerar(const std::string& empresas, const std::string& funcs = "",
                                 const std::string& inicial = "01/03/2024", const std::string& final_ = "31/03/2024") {
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPGerarHomologaNet");
    auto* t = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    EXPECT_NE(t, nullptr);
    std::vector<std::string> r;
    if (!t) return r;
    for (auto [a, v] : std::vector<std::pair<const char*, std::string>>{{"pCodigoEmpresa", empresas},
                                                                         {"pCodigoFunc", funcs},
                                                                         {"pDataInicial", inicial},
                                                                         {"pDataFinal", final_},
                                                                         {"pDiretorio", pasta_.string()}})
      t->SetControlValues(a, v);
    t->Executar();
    const pl::TnListaMensagem& arvore = t->MsgTreeProprio();
    std::function<void(pl::TnNoMsg, int)> visitar = [&](pl::TnNoMsg id, int nivel) {
      for (pl::TnNoMsg f : arvore.Filhos(id)) {
        r.push_back(std::string(nivel * 2, ' ') + std::to_string(arvore.No(f)->Tipo) + " " + arvore.No(f)->Texto);
        visitar(f, nivel + 1);
      }
    };
    visitar(0, 0);
    pl::DestruirDMDefinitivo(dm);
    return r;
  }

  std::vector<std::string> Arquivos() const {
    std::vector<std::string> r;
    for (const auto& f : fs::directory_iterator(pasta_)) r.push_back(f.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }
  std::string Ler(const std::string& nome) const { return pl::LerArquivo((pasta_ / nome).string()); }
};

inline bool Contem(const std::vector<std::string>& l, const std::string& x) {
  return std::find(l.begin(), l.end(), x) != l.end();
}

// The 13th-salary absences of an employee's text: "yyyymm=days" per month.
inline std::vector<std::string> Faltas13(const std::string& empregado) {
  std::vector<std::string> r;
  for (std::size_t p = empregado.find("<FaltaInjustificada>"); p != std::string::npos;
       p = empregado.find("<FaltaInjustificada>", p + 1)) {
    auto valor = [&](const std::string& tag) {
      const std::size_t a = empregado.find("<" + tag + ">", p) + tag.size() + 2;
      return empregado.substr(a, empregado.find("</" + tag + ">", a) - a);
    };
    r.push_back(valor("DTAnoMes") + "=" + valor("NRFalta"));
  }
  return r;
}

// Sets the absence-counting mode of the module's filter for one test.
struct TModoFaltas {
  explicit TModoFaltas(const char* modo) { pl::SetarValorExternalVar("gCalculoFaltas", modo); }
  ~TModoFaltas() { pl::SetarValorExternalVar("gCalculoFaltas", ""); }
};

// The text between the n-th "<Empregado>" and its end.
inline std::string Empregado(const std::string& xml, const std::string& cpf) {
  const std::size_t p = xml.find("<NRCpf>" + cpf + "</NRCpf>");
  if (p == std::string::npos) return {};
  return xml.substr(p, xml.find("</Empregado>", p) - p);
}

}  // namespace teste_homolognet

#define CASOS_HOMOLOGNET(Fixture)                                                                              \
  TEST_F(Fixture, OneFilePerInitialDataOfACompanyAndTheSummary) {                                              \
    const std::vector<std::string> arvore = Gerar("1");                                                        \
    EXPECT_EQ(Arquivos(), (std::vector<std::string>{"HN_0001_000010.xml", "HN_0001_000011.xml",                \
                                                    "Sumario - HN_0001_000011.txt"}))                          \
        << ::testing::PrintToString(arvore);                                                                   \
    const std::string g1 = Ler("HN_0001_000010.xml"), g2 = Ler("HN_0001_000011.xml");                          \
    /* 10 and 12 share the values (notice 30); 11 (notice 33) opened the second file, and 12 joins the */     \
    /* first one, whose initial data are its own. */                                                           \
    EXPECT_FALSE(teste_homolognet::Empregado(g1, "12345678910").empty());                                      \
    EXPECT_FALSE(teste_homolognet::Empregado(g1, "12345678912").empty());                                      \
    EXPECT_TRUE(teste_homolognet::Empregado(g1, "12345678911").empty());                                       \
    EXPECT_FALSE(teste_homolognet::Empregado(g2, "12345678911").empty());                                      \
    EXPECT_NE(g1.find("<NRDuracaoAvisoPrevio>30</NRDuracaoAvisoPrevio>"), std::string::npos);                  \
    EXPECT_NE(g2.find("<NRDuracaoAvisoPrevio>33</NRDuracaoAvisoPrevio>"), std::string::npos);                  \
    const std::string ana = teste_homolognet::Empregado(g1, "12345678910");                                    \
    const std::string carla = teste_homolognet::Empregado(g1, "12345678912");                                  \
    const std::string bruno = teste_homolognet::Empregado(g2, "12345678911");                                  \
    /* weekly 2640 minutes -> 44; the teacher's 2610 -> 44 */                                                  \
    EXPECT_NE(ana.find("<NRTrabalhoSemanal>44</NRTrabalhoSemanal>"), std::string::npos) << ana;                \
    EXPECT_NE(carla.find("<NRTrabalhoSemanal>44</NRTrabalhoSemanal>"), std::string::npos) << carla;            \
    /* hourly: event 5002 base 25.00 -> rubric 1 = 25.00 */                                                   \
    EXPECT_NE(ana.find("<CDTipoRubrica>001</CDTipoRubrica>\r\n                  <VLRubrica>25.00</VLRubrica>"), \
              std::string::npos) << ana;                                                                       \
    /* danger pay with reference 0 and no additional: base value / 0.30, percentage 30 */                     \
    EXPECT_NE(bruno.find("<CDTipoRubrica>014</CDTipoRubrica>\r\n                  "                          \
                         "<VLBaseCalculo>1000.00</VLBaseCalculo>\r\n                  "                      \
                         "<PCPercentualRubrica>30.00</PCPercentualRubrica>"),                                  \
              std::string::npos) << bruno;                                                                     \
    /* terminated on the 1st: no paid weekly rest */                                                           \
    EXPECT_NE(bruno.find("<NRQuantidadeDsr>0</NRQuantidadeDsr>"), std::string::npos);                          \
    EXPECT_NE(ana.find("<NRQuantidadeDsr>2</NRQuantidadeDsr>"), std::string::npos);                            \
    EXPECT_NE(ana.find("<NRCtps>0001234</NRCtps>"), std::string::npos);                                        \
    EXPECT_EQ(ana.find("DTAvisoPrevio"), std::string::npos);                                                   \
    EXPECT_EQ(g1.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n", 0), 0u);                     \
    EXPECT_NE(g1.find("Padaria S\xE3o Jo\xE3o"), std::string::npos);                                           \
    const std::string sumario = Ler("Sumario - HN_0001_000011.txt");                                           \
    EXPECT_NE(sumario.find("Registro: 1\r\n"), std::string::npos);                                             \
    EXPECT_NE(sumario.find("Registro: 2\r\n"), std::string::npos);                                             \
    EXPECT_TRUE(teste_homolognet::Contem(arvore, "5 Arquivos Gerados"));                                        \
    EXPECT_TRUE(teste_homolognet::Contem(arvore, "5 Rescisões Processadas"));                                   \
    EXPECT_TRUE(teste_homolognet::Contem(arvore, "  5 Empresa: 1 - Funcionário: 12 - CARLA PROFESSORA"));       \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, MonthsWithoutCalculationAreListedWithoutFailingTheRun) {                                     \
    const std::vector<std::string> arvore = Gerar("1");                                                        \
    for (const char* c : {"10", "11", "12"})                                                                   \
      EXPECT_TRUE(teste_homolognet::Contem(arvore, std::string("  1 Empresa: 1 - Funcionário: ") + c +           \
                                                       " - não possui cálculo no período: 2 - Competência: "   \
                                                       "01/01/2024"))                                          \
          << c << ::testing::PrintToString(arvore);                                                            \
    EXPECT_FALSE(teste_homolognet::Contem(arvore, "  1 Empresa: 1 - Funcionário: 10 - não possui cálculo no "   \
                                                  "período: 1 - Competência: 01/02/2024"));                   \
    EXPECT_EQ(Arquivos().size(), 3u);                                                                          \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, OneMissingPositionHistorySuppressesEveryFile) {                                              \
    const std::vector<std::string> arvore = Gerar("");                                                         \
    EXPECT_TRUE(Arquivos().empty());                                                                           \
    EXPECT_TRUE(teste_homolognet::Contem(arvore, "0 Erros ao Processar")) << ::testing::PrintToString(arvore); \
    EXPECT_TRUE(teste_homolognet::Contem(arvore,                                                               \
                                         "  0 Empresa: 2 - Funcionário: 20 não possuí histórico de cargo!"))  \
        << ::testing::PrintToString(arvore);                                                                   \
    EXPECT_TRUE(teste_homolognet::Contem(arvore, "  0 Empresa: 2 - Funcionário: 21 CEP está incompleto!"));     \
    EXPECT_FALSE(teste_homolognet::Contem(arvore, "5 Arquivos Gerados"));                                       \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, AbsenceDaysOfTheCalculatedEventsCountInModes3To5Only) {                                    \
    /* February: 960 minutes over 480 a day = 2; the termination month: 480 = 1 */                           \
    for (const char* modo : {"0", "1", "3", "4", "5"}) {                                                       \
      teste_homolognet::TModoFaltas m(modo);                                                                   \
      for (const auto& f : std::filesystem::directory_iterator(pasta_)) std::filesystem::remove(f.path());    \
      Gerar("1", "11");                                                                                        \
      const std::string bruno = teste_homolognet::Empregado(Ler("HN_0001_000011.xml"), "12345678911");         \
      const bool conta = std::string(modo) >= "3";                                                             \
      EXPECT_EQ(teste_homolognet::Faltas13(bruno),                                                             \
                (std::vector<std::string>{conta ? "202402=2" : "202402=0", conta ? "202403=1" : "202403=0"}))   \
          << modo << bruno;                                                                                    \
    }                                                                                                          \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, TheUnionNoticeRuleGoesByCompleteYearsOfService) {                                          \
    /* 3 years: 39 days, 5 years: 42 days (kind 2 is not a notice rule of this file) */                       \
    pl::ExecutarSQLDireto("INSERT INTO SINDAVISO (CODIGOSIND, SEQ, ANOSTRAB, TIPOAVISO, DIAS) VALUES "         \
                          "(5, 1, 3, 1, 39)");                                                                 \
    pl::ExecutarSQLDireto("INSERT INTO SINDAVISO (CODIGOSIND, SEQ, ANOSTRAB, TIPOAVISO, DIAS) VALUES "         \
                          "(5, 2, 5, 1, 42)");                                                                 \
    pl::ExecutarSQLDireto("INSERT INTO SINDAVISO (CODIGOSIND, SEQ, ANOSTRAB, TIPOAVISO, DIAS) VALUES "         \
                          "(5, 3, 1, 2, 99)");                                                                 \
    const std::vector<std::string> arvore = Gerar("1");                                                        \
    /* Ana: 10/05/2020 to 15/03/2024, 3 years; Bruno: 04/01/2021 to 01/03/2024, 3 years; Carla: */           \
    /* 01/02/2019 to 20/03/2024, 5 years */                                                                    \
    EXPECT_EQ(Arquivos(), (std::vector<std::string>{"HN_0001_000010.xml", "HN_0001_000012.xml",                \
                                                    "Sumario - HN_0001_000012.txt"}))                          \
        << ::testing::PrintToString(arvore);                                                                   \
    const std::string g1 = Ler("HN_0001_000010.xml"), g2 = Ler("HN_0001_000012.xml");                          \
    EXPECT_NE(g1.find("<NRDuracaoAvisoPrevio>39</NRDuracaoAvisoPrevio>"), std::string::npos);                  \
    EXPECT_FALSE(teste_homolognet::Empregado(g1, "12345678911").empty());                                      \
    EXPECT_NE(g2.find("<NRDuracaoAvisoPrevio>42</NRDuracaoAvisoPrevio>"), std::string::npos);                  \
    EXPECT_FALSE(teste_homolognet::Empregado(g2, "12345678912").empty());                                      \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, NoTerminationInTheRangeWritesNothing) {                                                      \
    const std::vector<std::string> arvore = Gerar("", "", "01/04/2024", "30/04/2024");                         \
    EXPECT_TRUE(Arquivos().empty());                                                                           \
    EXPECT_FALSE(teste_homolognet::Contem(arvore, "5 Arquivos Gerados"));                                       \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, AMissingFileNamePatternIsRefusedOnTheFolder) {                                               \
    pl::ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET NOMEARQHOMOLOGNET = NULL");                                 \
    try {                                                                                                      \
      Gerar("1");                                                                                              \
      FAIL() << "sem erro";                                                                                    \
    } catch (const std::exception& e) {                                                                        \
      EXPECT_NE(std::string(e.what()).find("Problema na configuração do nome do arquivo de geração do "        \
                                           "HOMOLOGNET\r\nAcesse o menu 'Configurações/Nomes para Arquivos "   \
                                           "Gerados' e cadastre o campo 'Nome Arquivo Gerado HOMOLOGNET'"),     \
                std::string::npos)                                                                             \
          << e.what();                                                                                         \
    }                                                                                                          \
    EXPECT_TRUE(Arquivos().empty());                                                                           \
  }
