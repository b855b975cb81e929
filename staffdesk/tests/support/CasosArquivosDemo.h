#pragma once
// The month's files of the demo as the main job hands them out: June 2025
// and the August terminations calculated through the host, then each file
// written by the clerk's screen with the main job's values and checked
// against its layout: the bank credit files (lines of 240 positions, the
// record counts and sums of the trailers, every credit a recorded net pay),
// the RAIS and the CAGED (line lengths, record kinds and counts, one record
// per contract or movement; the CAGED, which companies in eSocial no longer
// send), the FGTS of June, which goes to FGTS Digital instead of a SEFIP
// file, the GPS debit of each establishment and the eSocial events of the
// month as XML, each valid against the official schema of its event and
// its values those of the recorded payroll.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/core/StrUtils.h"
#include "platform/files/FileUtils.h"
#include "staffdesk/tests/support/CasosFolhaDemo.h"
#include "staffdesk/tests/support/ValidarRetornoLoteeSocial.h"

namespace teste_demo {

// The lines of a file of fixed-length records ended by CR LF (or LF).
inline std::vector<std::string> LinhasArquivoDemo(const std::string& bytes) {
  std::vector<std::string> l;
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t f = bytes.find('\n', i);
    if (f == std::string::npos) f = bytes.size();
    std::string linha = bytes.substr(i, f - i);
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    l.push_back(linha);
    i = f + 1;
  }
  return l;
}

// A CNAB 240 file checked against the FEBRABAN frame: every line 240
// positions; each batch trailer counts its batch's records and sums its
// segment A credits; the file trailer counts the batches and the records.
// Returns the credits of the segments A, in cents.
inline std::vector<long long> CreditosCnab240Demo(const std::string& bytes) {
  const std::vector<std::string> l = LinhasArquivoDemo(bytes);
  std::vector<long long> creditos;
  EXPECT_GE(l.size(), 4u);
  if (l.size() < 4) return creditos;
  EXPECT_EQ(l.front()[7], '0');
  EXPECT_EQ(l.back()[7], '9');
  int lotes = 0, registrosLote = 0;
  long long somaLote = 0;
  for (std::size_t i = 0; i < l.size(); ++i) {
    const std::string& r = l[i];
    SCOPED_TRACE("linha " + std::to_string(i + 1));
    EXPECT_EQ(r.size(), 240u) << r;
    if (r.size() != 240) return creditos;
    switch (r[7]) {
      case '1':
        ++lotes;
        registrosLote = 1;
        somaLote = 0;
        break;
      case '3':
        ++registrosLote;
        if (r[13] == 'A') {
          creditos.push_back(std::stoll(r.substr(119, 15)));
          somaLote += creditos.back();
        }
        break;
      case '5':
        ++registrosLote;
        EXPECT_EQ(std::stoi(r.substr(17, 6)), registrosLote);
        EXPECT_EQ(std::stoll(r.substr(23, 18)), somaLote);
        break;
      case '9':
        EXPECT_EQ(i + 1, l.size());
        EXPECT_EQ(std::stoi(r.substr(17, 6)), lotes);
        EXPECT_EQ(std::stoi(r.substr(23, 6)), static_cast<int>(l.size()));
        break;
      default:
        EXPECT_EQ(r[7], '0');
    }
  }
  return creditos;
}

// The values of every occurrence of <tag> in `xml`, in order.
inline std::vector<std::string> ValoresXMLDemo(const std::string& xml, const std::string& tag) {
  std::vector<std::string> r;
  const std::string a = "<" + tag + ">", f = "</" + tag + ">";
  for (auto p = xml.find(a); p != std::string::npos; p = xml.find(a, p + 1)) {
    const auto q = xml.find(f, p);
    if (q == std::string::npos) break;
    r.push_back(xml.substr(p + a.size(), q - p - a.size()));
  }
  return r;
}

// The demo's bonds admitted after the companies' obligation to send the
// non-periodic events (phasing group 1: 01/03/2018), which the initial load
// leaves to the admission of each contract.
inline constexpr std::pair<int, int> kAdmissoesAposObrigacaoDemo[] = {{1, 3}, {1, 4}, {1, 5}, {1, 6},
                                                                       {1, 7}, {2, 2}, {2, 5}};

inline long long CentavosDemo(const std::string& valor) { return std::llround(std::stod(valor) * 100); }

// What the demo's eSocial files are checked against: the recorded pay of
// June per contract, the contract of each CPF, the kind of each event.
struct TConferenciaeSocialDemo {
  std::map<std::pair<int, int>, teste_demo::TResultado> Resultados;
  std::map<std::string, std::pair<int, int>> ContratoDoCpf;
  std::map<std::string, int> TipoEvento;  // by event code: 1 and 2 earnings, 3 deductions
  std::map<int, TResultado> Rescisoes;     // the recorded terminations of company 2, by contract
};

// The exported events of the month (one folder per company, one file per
// transaction): each valid against the S-1.3 schema of its event (with a
// signature placeholder, as the stored events are unsigned); an S-1200 per
// contract calculated in June whose earnings are its recorded gross and
// whose earnings less deductions are its net; an S-1210 per contract paying
// the June payslip's recorded net; one S-1299 closing June per company; the
// S-2299 of each August termination (the dismissal without cause of 2/3,
// the resignation of 2/2), its items the recorded termination. `arquivos` receives the
// files per event.
inline void ConferirXMLeSocialDemo(const std::filesystem::path& pasta, const TConferenciaeSocialDemo& c,
                                   std::map<std::string, int>& arquivos) {
  namespace fs = std::filesystem;
  static const std::map<std::string, std::string> elementos = {
      {"S-1200", "evtRemun"}, {"S-1210", "evtPgtos"}, {"S-1299", "evtFechaEvPer"}, {"S-2299", "evtDeslig"}};
  const std::string xsd = std::string(FOLHA_SOURCE_DIR) + "/reference/esocial-xsd/v_S_01_03_00/";
  arquivos.clear();
  std::map<std::pair<int, int>, int> s1200, s1210;
  std::map<int, int> rescisoes;
  std::vector<int> fechamentos;
  if (!fs::exists(pasta)) {
    ADD_FAILURE() << "pasta não criada: " << pasta;
    return;
  }
  for (const auto& e : fs::recursive_directory_iterator(pasta)) {
    if (!e.is_regular_file()) continue;
    const std::string nome = e.path().filename().string();
    SCOPED_TRACE(nome);
    const std::string evento = nome.substr(0, 6);
    ASSERT_TRUE(elementos.count(evento)) << nome;
    ++arquivos[evento];
    const std::string xml = pl::LerArquivo(e.path().string());
    EXPECT_EQ(teste_retorno_esocial::ValidarContraXSD(teste_retorno_esocial::ComAssinatura(xml),
                                                      xsd + elementos.at(evento) + ".xsd"),
              "")
        << xml;
    EXPECT_EQ(ValoresXMLDemo(xml, "tpAmb"), std::vector<std::string>{"2"});
    const int empresa = std::stoi(e.path().parent_path().filename().string().substr(8));
    if (evento == "S-1299") {
      fechamentos.push_back(empresa);
      EXPECT_EQ(ValoresXMLDemo(xml, "perApur"), std::vector<std::string>{"2025-06"});
      continue;
    }
    const std::string tagCpf = evento == "S-1210" ? "cpfBenef" : "cpfTrab";
    const auto cpf = ValoresXMLDemo(xml, tagCpf);
    ASSERT_EQ(cpf.size(), 1u) << xml;
    ASSERT_TRUE(c.ContratoDoCpf.count(cpf[0])) << cpf[0];
    const std::pair<int, int> contrato = c.ContratoDoCpf.at(cpf[0]);
    EXPECT_EQ(contrato.first, empresa);
    if (evento == "S-2299") {
      // 2/3 dismissed without cause (02), 2/2 resigned (07), both on 15/08
      ASSERT_EQ(contrato.first, 2);
      ASSERT_TRUE(c.Rescisoes.count(contrato.second)) << contrato.second;
      ++rescisoes[contrato.second];
      EXPECT_EQ(ValoresXMLDemo(xml, "mtvDeslig"), std::vector<std::string>{contrato.second == 3 ? "02" : "07"});
      EXPECT_EQ(ValoresXMLDemo(xml, "dtDeslig"), std::vector<std::string>{"2025-08-15"});
      const TResultado& resc = c.Rescisoes.at(contrato.second);
      // the termination as the calculation recorded it: one payslip of its
      // own whose earnings are the recorded gross and whose earnings less
      // deductions the recorded net; hours as hours, never minutes
      EXPECT_EQ(ValoresXMLDemo(xml, "ideDmDev"), std::vector<std::string>{"RESC-" + std::to_string(contrato.second) + "-0"});
      long long proventos = 0, descontos = 0;
      for (const std::string& item : ValoresXMLDemo(xml, "detVerbas")) {
        const auto rubrica = ValoresXMLDemo(item, "codRubr"), valor = ValoresXMLDemo(item, "vrRubr");
        ASSERT_EQ(rubrica.size(), 1u);
        ASSERT_EQ(valor.size(), 1u);
        const auto tipo = c.TipoEvento.find(rubrica[0]);
        ASSERT_NE(tipo, c.TipoEvento.end()) << rubrica[0];
        if (tipo->second == 1 || tipo->second == 2) proventos += CentavosDemo(valor[0]);
        if (tipo->second == 3) descontos += CentavosDemo(valor[0]);
        for (const std::string& q : ValoresXMLDemo(item, "qtdRubr")) EXPECT_LT(std::stod(q), 744.0) << item;
      }
      EXPECT_EQ(proventos, std::llround(resc.Bruto * 100)) << xml;
      EXPECT_EQ(proventos - descontos, std::llround(resc.Liquido * 100)) << xml;
      continue;
    }
    ASSERT_TRUE(c.Resultados.count(contrato)) << contrato.first << "/" << contrato.second;
    const teste_demo::TResultado& r = c.Resultados.at(contrato);
    if (evento == "S-1200") {
      ++s1200[contrato];
      EXPECT_EQ(ValoresXMLDemo(xml, "perApur"), std::vector<std::string>{"2025-06"});
      long long proventos = 0, descontos = 0;
      for (const std::string& item : ValoresXMLDemo(xml, "itensRemun")) {
        const auto rubrica = ValoresXMLDemo(item, "codRubr"), valor = ValoresXMLDemo(item, "vrRubr");
        ASSERT_EQ(rubrica.size(), 1u);
        ASSERT_EQ(valor.size(), 1u);
        const auto tipo = c.TipoEvento.find(rubrica[0]);
        ASSERT_NE(tipo, c.TipoEvento.end()) << rubrica[0];
        if (tipo->second == 1 || tipo->second == 2) proventos += CentavosDemo(valor[0]);
        if (tipo->second == 3) descontos += CentavosDemo(valor[0]);
        // hours as hours (a month has at most 744), never the stored minutes
        for (const std::string& q : ValoresXMLDemo(item, "qtdRubr")) EXPECT_LT(std::stod(q), 744.0) << item;
      }
      EXPECT_EQ(proventos, std::llround(r.Bruto * 100));
      EXPECT_EQ(proventos - descontos, std::llround(r.Liquido * 100));
    } else {
      ++s1210[contrato];
      EXPECT_EQ(ValoresXMLDemo(xml, "perApur"), std::vector<std::string>{"2025-07"});
      EXPECT_EQ(ValoresXMLDemo(xml, "perRef"), std::vector<std::string>{"2025-06"});
      EXPECT_EQ(ValoresXMLDemo(xml, "dtPgto"), std::vector<std::string>{"2025-07-04"});
      const auto liquido = ValoresXMLDemo(xml, "vrLiq");
      ASSERT_EQ(liquido.size(), 1u);
      EXPECT_EQ(CentavosDemo(liquido[0]), std::llround(r.Liquido * 100));
    }
  }
  std::map<std::pair<int, int>, int> umPorContrato;
  for (const auto& [contrato, r] : c.Resultados) umPorContrato[contrato] = 1;
  EXPECT_EQ(s1200, umPorContrato);
  EXPECT_EQ(s1210, umPorContrato);
  std::sort(fechamentos.begin(), fechamentos.end());
  EXPECT_EQ(fechamentos, (std::vector<int>{1, 2}));
  EXPECT_EQ(rescisoes, (std::map<int, int>{{2, 1}, {3, 1}}));
}

}  // namespace teste_demo

#define CASOS_ARQUIVOS_DEMO(Fixture)                                                                             \
  /* RAIS 2025 read back at its leave fields (307-339: cause, start ddmm, end ddmm, three times, then the */   \
  /* days), by the worker's CPF (103-113). One illness stored as rows that follow one another (the */          \
  /* employer's first 15 days, then the sickness aid) is one leave across two and three months and over */     \
  /* the year's start; leaves apart, or of two causes, stay two. */                                            \
  TEST_F(Fixture, ArquivosDemoOneLeaveAcrossMonthsIsOneRaisLeave) {                                            \
    struct TCaso {                                                                                             \
      const char* Cpf;                                                                                         \
      std::vector<std::string> Linhas; /* contract of company 1, start, situation, end */                     \
      const char* Campos;                                                                                      \
    };                                                                                                         \
    const std::vector<TCaso> casos = {                                                                         \
        /* the demo's: company 2, contract 3, 20/05-03/06 and 04/06-10/06 */                                   \
        {"94612835042", {}, "402005100600000000000000000000022"},                                              \
        {"52998224725", {"1, DATE '2025-02-10', 10, DATE '2025-02-24'", "1, DATE '2025-02-25', 3, DATE '2025-03-31'", \
                         "1, DATE '2025-04-01', 3, DATE '2025-04-15'"},                                        \
         "401002150400000000000000000000065"},                                                                 \
        {"11144477735", {"2, DATE '2025-02-03', 3, DATE '2025-02-20'", "2, DATE '2025-03-10', 3, DATE '2025-03-28'"}, \
         "400302200240100328030000000000037"},                                                                 \
        {"39053344705", {"3, DATE '2025-09-01', 3, DATE '2025-09-20'", "3, DATE '2025-09-21', 70, DATE '2025-10-10'"}, \
         "400109200970210910100000000000040"},                                                                 \
        {"71428793860", {"5, DATE '2024-12-15', 10, DATE '2024-12-31'", "5, DATE '2025-01-01', 3, DATE '2025-01-20'"}, \
         "400101200100000000000000000000020"},                                                                 \
        {"25364098133", {"7, DATE '2025-11-01', 10, DATE '2025-11-15'", "7, DATE '2025-11-16', 3, NULL"},        \
         "400111311200000000000000000000061"}};                                                                \
    /* June calculated (a contract without a calculated month is not declared), then the leaves */            \
    for (int empresa : {1, 2}) {                                                                               \
      const teste_demo::TSaida s = Calcular(empresa);                                                          \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    }                                                                                                          \
    Ler([&] {                                                                                                  \
      pl::ExecutarSQLDireto("INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, TEMPOSERVICO, TIPOAFASTRAIS)" \
                            " VALUES (70, 'Licença sem vencimento', '06', '0', 70)");                          \
      for (const TCaso& c : casos)                                                                             \
        for (const std::string& a : c.Linhas) {                                                                \
          const std::size_t v1 = a.find(", "), v2 = a.find(", ", v1 + 2), v3 = a.find(", ", v2 + 2);           \
          pl::ExecutarSQLDireto("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT," \
                                " DATATERMINO, PERDEDSR, PERDEFERIAS, PERDE13) VALUES (1, " + a.substr(0, v1) + ", " + \
                                a.substr(v1 + 2, v2 - v1 - 2) + ", 1, " + a.substr(v2 + 2, v3 - v2 - 2) + ", " +    \
                                a.substr(v3 + 2) + ", '0', '0', '0')");                                        \
        }                                                                                                      \
    });                                                                                                        \
    const std::string rais = (pasta_ / "rais").string();                                                       \
    teste_demo::TSaida s =                                                                                     \
        Rodar("run TnmoxDPRaisGeracao --db " + Especificacao() + " AnoBase1=2025 pGerar=2 Empresas=1..2");     \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    s = Rodar("run TnmoxDPRais --db " + Especificacao() +                                                      \
              " AnoBase=2025 TipoRais=2 pGerar=2 pGerarObrigadas=1 Empresas=1..2 pResponsavel=1"               \
              " pResponsavelCPF=2 pConsidEntregue=0 pGerarConferencia=1 PastaArq=" + rais);                    \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    std::map<std::string, std::string> afastamentos;                                                           \
    for (const std::string& x : teste_demo::LinhasArquivoDemo(pl::LerArquivo(pl::JuntarCaminho(rais, "RAIS2025.TXT")))) \
      if (x.size() == 584 && x[22] == '2') afastamentos[x.substr(102, 11)] = x.substr(306, 33);                \
    for (const TCaso& c : casos) {                                                                             \
      SCOPED_TRACE(c.Cpf);                                                                                     \
      ASSERT_EQ(afastamentos.count(c.Cpf), 1u) << [&] { std::string k; for (auto& [a, b] : afastamentos) k += a + "=" + b + " "; return k; }(); \
      EXPECT_EQ(afastamentos[c.Cpf], c.Campos);                                                                \
    }                                                                                                          \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, ArquivosDemoTheMonthsFilesFollowTheirLayoutsAndTheRecordedPay) {                             \
    for (int empresa : {1, 2}) {                                                                               \
      const teste_demo::TSaida s = Calcular(empresa);                                                          \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    }                                                                                                          \
    const teste_demo::TSaida rescisao = Calcular(2, 8, "'Funcs=2;3'");                                         \
    ASSERT_EQ(rescisao.Codigo, 0) << rescisao.Out << rescisao.Err;                                             \
    const auto resultados = Resultados();                                                                      \
    const std::string banco = (pasta_ / "banco").string();                                                     \
    std::filesystem::create_directories(banco);                                                                \
    const std::string salarios =                                                                               \
        " GerarVlr=1 CodigoPerCalc=2 CodigoEstab=1 DataGerac=03/07/2025 DataPgto=04/07/2025"                   \
        " DataInicial=01/07/2025 DataFinal=31/07/2025 pImprimirRel=0 --yes PastaArq=" +         \
        banco;                                                                                                 \
    /* Company 1 through Banco do Brasil (the Bradesco account by TED), */                                    \
    /* company 2 its head office's Caixa account through Caixa, and by PIX */                                 \
    /* the account at another bank and the branch's three key payees. */                                     \
    struct TArquivoBanco {                                                                                     \
      int Empresa;                                                                                             \
      const char* Args;                                                                                        \
      const char* Nome;                                                                                        \
      std::vector<int> Contratos;                                                                              \
    };                                                                                                         \
    const std::vector<TArquivoBanco> arquivos = {                                                              \
        {1, "Banco=1 AgenciaEmpresa=1234 NumeroConta1=56789 QualBanco=2 Funcs=1..", "BB0001.0001",            \
         {1, 2, 3, 4, 5, 7}},                                                                                  \
        {2, "Banco=10104 AgenciaEmpresa=610 NumeroConta1=30001 QualBanco=1 Funcs=1", "CEF2400002.0001",        \
         {1}},                                                                                                 \
        {2, "Banco=60237 AgenciaEmpresa=3456 NumeroConta1=40002 QualBanco=2 'Funcs=2;3;4;5'",                  \
         "Bradesco0002.0012.REM", {2, 3, 4, 5}}};                                                              \
    for (const auto& a : arquivos) {                                                                           \
      SCOPED_TRACE(a.Nome);                                                                                    \
      const std::string e = std::to_string(a.Empresa);                                                         \
      const teste_demo::TSaida s =                                                                             \
          Rodar("run TnmoxDPExportSal --db " + Especificacao() + " --selecao CodigoEmpresa=" + e +             \
                " --selecao CodigoPerCalculo=2 CodigoEmpresa=" + e + " " + a.Args + salarios + " Estabs=1..2"); \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
      const std::string bytes = pl::LerArquivo(pl::JuntarCaminho(banco, a.Nome));                              \
      /* the account's next file sequence number (stored 1), header 158-163 */                                  \
      EXPECT_EQ(bytes.substr(157, 6), "000002");                                                               \
      std::vector<long long> creditos = teste_demo::CreditosCnab240Demo(bytes);                                \
      std::vector<long long> liquidos;                                                                         \
      for (int c : a.Contratos) liquidos.push_back(std::llround(resultados.at({a.Empresa, c}).Liquido * 100)); \
      std::sort(creditos.begin(), creditos.end());                                                             \
      std::sort(liquidos.begin(), liquidos.end());                                                             \
      EXPECT_EQ(creditos, liquidos);                                                                           \
      if (a.Contratos.size() != 4) continue;                                                                   \
      /* The PIX file: each payee's segment B with its form of initiation at */                                \
      /* 15-17 and its key at 128-226, as the demo stores them (key kinds 3, */                                \
      /* 2, 1, 5 written 03, 02, 01, 04), by the payee's name at 44-73 of the */                               \
      /* segment A before it. */                                                                               \
      std::map<std::string, std::pair<std::string, std::string>> chaves;                                       \
      const auto l = teste_demo::LinhasArquivoDemo(bytes);                                                     \
      for (std::size_t i = 1; i < l.size(); ++i)                                                               \
        if (l[i].size() == 240 && l[i][7] == '3' && l[i][13] == 'B' && l[i - 1][13] == 'A')                    \
          chaves[pl::Trim(l[i - 1].substr(43, 30))] = {l[i].substr(14, 3), pl::Trim(l[i].substr(127, 99))};    \
      const std::map<std::string, std::pair<std::string, std::string>> esperadas = {                           \
          {"HELENA VASCONCELOS DIAS", {"03 ", "18370245617"}},                                                 \
          {"TATIANE MELO ARAUJO", {"02 ", "tatiane.araujo@industriademo.com.br"}},                             \
          {"GUSTAVO HENRIQUE PRADO", {"01 ", "+5519987650003"}},                                               \
          {"MARCOS ANTONIO TEIXEIRA", {"04 ", "7d9f8a2c-4b1e-4f6a-9c3d-2e5b8a1f0c47"}}};                       \
      EXPECT_EQ(chaves, esperadas);                                                                            \
    }                                                                                                          \
                                                                                                               \
    /* The RAIS of 2025 (from eSocial: the file only for checking): the data, then the file; 584 positions */  \
    /* a line, numbered, a header, one record 1 per establishment (legal nature 2062, 2054 for the S.A., at 272-275), one */ \
    /* record 2 per contract of the year with its bond (155-156: 10, the apprentice 55), the cause of a */     \
    /* termination (157-158: 11 dismissal, 21 resignation) and the type of the year's admission (135-136), */  \
    /* and the trailer. */                                                                                     \
    const std::string rais = (pasta_ / "rais").string();                                                       \
    teste_demo::TSaida s =                                                                                     \
        Rodar("run TnmoxDPRaisGeracao --db " + Especificacao() + " AnoBase1=2025 pGerar=2 Empresas=1..2");     \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    s = Rodar("run TnmoxDPRais --db " + Especificacao() +                                                      \
              " AnoBase=2025 TipoRais=2 pGerar=2 pGerarObrigadas=1 Empresas=1..2 pResponsavel=1"               \
              " pResponsavelCPF=2 pConsidEntregue=0 pGerarConferencia=1 PastaArq=" + rais);                    \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    EXPECT_EQ(s.Out.find("[Inconsistência]"), std::string::npos) << s.Out;                                     \
    EXPECT_NE(s.Out.find("Arquivo gerado apenas para conferência"), std::string::npos) << s.Out;               \
    const auto l = teste_demo::LinhasArquivoDemo(pl::LerArquivo(pl::JuntarCaminho(rais, "RAIS2025.TXT")));     \
    std::map<char, int> tipos;                                                                                 \
    int aprendizes = 0, desligados = 0;                                                                        \
    for (std::size_t i = 0; i < l.size(); ++i) {                                                               \
      ASSERT_EQ(l[i].size(), 584u) << i;                                                                       \
      EXPECT_EQ(std::stoi(l[i].substr(0, 6)), static_cast<int>(i + 1));                                        \
      ++tipos[l[i][22]];                                                                                       \
      if (l[i][22] == '1') { EXPECT_EQ(l[i].substr(271, 4), l[i].substr(23, 4) == "Indu" ? "2054" : "2062") << i; } \
      if (l[i][22] != '2') continue;                                                                           \
      const std::string vinculo = l[i].substr(154, 2), causa = l[i].substr(156, 2);                            \
      if (vinculo == "55") {                                                                                   \
        ++aprendizes;                                                                                          \
      } else {                                                                                                 \
        EXPECT_EQ(vinculo, "10") << i;                                                                         \
      }                                                                                                        \
      /* a termination date (159-162) carries its cause */                                                     \
      if (l[i].substr(158, 4) != "0000") {                                                                     \
        EXPECT_TRUE(causa == "11" || causa == "21") << i << ": " << causa;                                     \
        ++desligados;                                                                                          \
      }                                                                                                        \
      /* the admission of 16/06/2025 (127-134) carries its type */                                             \
      if (l[i].substr(126, 8) == "16062025") { EXPECT_EQ(l[i].substr(134, 2), "02") << i; }                    \
    }                                                                                                          \
    EXPECT_EQ(aprendizes, 1);                                                                                  \
    EXPECT_EQ(desligados, 2);                                                                                  \
    /* The terminations of 15/08 (the termination records no FGTS-base rows): August (226-234) the */        \
    /* balance of salary, 15 days (Tatiane 2,100.00 / 2 = 1,050.00; Gustavo 3,600.00 / 2 = 1,800.00), */       \
    /* the indemnified notice (297-305) only in its field (Gustavo 3,600.00 + 24 days 2,880.00), the */        \
    /* 13th salary of the termination the final instalment (282-290) of month 08 (291-292): 8/12 of */         \
    /* the salary (1,400.00; 2,400.00, Gustavo's with the notice's 1/12, 300.00). Gustavo's dismissal is */     \
    /* dated where his indemnified notice ends, 15/08 + 30 + 24 days = 08/10 (the S-2299's dtProjFimAPI); */   \
    /* Tatiane worked hers. */                                                                                 \
    {                                                                                                          \
      std::map<std::string, std::vector<std::string>> rescisoes;                                               \
      for (const std::string& x : l)                                                                           \
        if (x.size() == 584 && x[22] == '2' && x.substr(158, 4) != "0000")                                     \
          rescisoes[x.substr(23, 11)] = {x.substr(158, 4), x.substr(225, 9), x.substr(296, 9), x.substr(281, 9), \
                                         x.substr(290, 2)};                                                    \
      const std::map<std::string, std::vector<std::string>> esperadas = {                                      \
          {"12000000098", {"1508", "000105000", "000000000", "000140000", "08"}},                               \
          {"12000000101", {"0810", "000180000", "000648000", "000270000", "08"}}};                              \
      EXPECT_EQ(rescisoes, esperadas);                                                                         \
    }                                                                                                          \
    ASSERT_FALSE(l.empty());                                                                                   \
    EXPECT_EQ(l.front()[22], '0');                                                                             \
    EXPECT_EQ(l.back()[22], '9');                                                                              \
    EXPECT_EQ(tipos, (std::map<char, int>{{'0', 1}, {'1', 3}, {'2', 12}, {'9', 1}}));                          \
                                                                                                               \
    /* The CAGED of August: the companies send their movements to eSocial */ \
    /* (phasing group 1), so from 2020 the screen leaves them out and */      \
    /* writes no file. */                                                      \
    const std::string caged = (pasta_ / "caged").string();                                                     \
    s = Rodar("run TnmoxDPCaged --db " + Especificacao() +                                                     \
              " TipoCaged=0 Compet=01/08/2025 Empresas=1..2 pResponsavel=1 pContato=2 PastaArq=" + caged);     \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    EXPECT_NE(s.Out.find("estão dispensados do envio do CAGED"), std::string::npos) << s.Out;                  \
    EXPECT_FALSE(std::filesystem::exists(pl::JuntarCaminho(caged, "CGED2025.M08")));                           \
                                                                                                               \
    /* June's FGTS goes to FGTS Digital: the SEFIP screen writes no file, */                                  \
    /* for the companies named and for every company (Empresas left out). */                                 \
    const std::string sefip = (pasta_ / "sefip").string();                                                     \
    for (const char* empresas : {" Empresas=1..2", ""}) {                                                      \
      SCOPED_TRACE(empresas);                                                                                  \
      s = Rodar("run TnmoxDPSefip --db " + Especificacao() + " Compet=01/06/2025 TipoArq1=1" + empresas +      \
                " BuscarPorteEmp=1 VersaoValid=600 TipoGPS1=1 PastaArq=" + sefip);                             \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
      EXPECT_NE(s.Out.find("Arquivo SEFIP não gerado: a competência é do FGTS Digital."), std::string::npos)  \
          << s.Out;                                                                                            \
      EXPECT_EQ(s.Out.find("Débito gerado"), std::string::npos) << s.Out;                                      \
      EXPECT_EQ((s.Out + s.Err).find("SQL"), std::string::npos) << s.Out << s.Err;                             \
      EXPECT_FALSE(std::filesystem::exists(pl::JuntarCaminho(sefip, "SEFIP.RE")));                             \
    }                                                                                                          \
                                                                                                               \
    /* The employer contributions of June by the eSocial rules: both companies */                              \
    /* opted for them from 06/2025 and the payroll ran them; the clerk's */                                    \
    /* screen runs them again and sets the payroll's tax rows to its charges, */                               \
    /* whose third parties are each entity's share truncated to the cent. */                                   \
    for (int empresa : {1, 2}) {                                                                               \
      s = Rodar("run TnMoxDPCalculoPatronaleSocial --db " + Especificacao() + " --selecao CodigoEmpresa=" +    \
                std::to_string(empresa) + " --selecao CodigoPerCalculo=2 CodigoEmpresa=" +                     \
                std::to_string(empresa) + " Empresas=" + std::to_string(empresa) + " --yes");                  \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
      EXPECT_NE(s.Out.find("Cálculo Patronal eSocial Concluído"), std::string::npos) << s.Out;                 \
      EXPECT_EQ(s.Out.find("não processado"), std::string::npos) << s.Out;                                     \
    }                                                                                                          \
    /* The GPS of June of each establishment (split 1). The demo companies */                                  \
    /* are of eSocial group 1: from 08/2018 their contributions go by */                                        \
    /* DCTFWeb, so the run records no GPS debit and says why. Without a */                                     \
    /* phasing group (a company outside eSocial) the GPS stays: the debit of */                                \
    /* the month, code 2100/0, holds the employee and employer parts the June */                               \
    /* payroll recorded in its tax rows and the other entities' charges each */                                \
    /* entity's on its own, as the tax rows hold them. By hand, on the */                                      \
    /* employer base of each establishment: commerce 20 % + RAT 1 % x FAP */                                   \
    /* 1.0 of 27,992.55 = 5,878.4355 -> 5,878.43 and the third parties each */                                 \
    /* entity's share truncated: 2.5 % 699.81 (699.81375) + 0.2 % 55.98       */                                \
    /* (55.9851) + 1 % 279.92 (279.9255) + 1.5 % 419.88 (419.88825) + 0.6 %  */                                \
    /* 167.95 (167.9553) = 1,623.54 (5.8 % of the base rounded once would be */                                \
    /* 1,623.57); industry 20 % + RAT 3 % of 18,200.00 = */                                                    \
    /* 4,186.00 and 1,055.60 (head office), of 9,700.00 = 2,231.00 and 562.60 */                               \
    /* (branch), exact in both. */                                                                             \
    struct TGPSDemo {                                                                                          \
      int empresa, estab;                                                                                      \
      double base, parteEmpresa, terceiros, terceirosLinhas;                                                   \
    };                                                                                                         \
    const TGPSDemo gpsDemo[] = {{1, 1, 27992.55, 5878.43, 1623.54, 1623.54},                                   \
                                {2, 1, 18200.00, 4186.00, 1055.60, 1055.60},                                   \
                                {2, 2, 9700.00, 2231.00, 562.60, 562.60}};                                     \
    /* One GPS run, the debit it recorded and the sums of the tax rows. */                                     \
    struct TDebitoGPSDemo {                                                                                    \
      std::string codigo;                                                                                      \
      double segurado = -1, empregador = -1, terceiros = -1, inss = -2, patronal = -2, outras = -2, baseEmp = -1; \
    };                                                                                                         \
    const auto gerarGPS = [&](int empresa, int estab, TDebitoGPSDemo& r) {                                     \
      s = Rodar("--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) + " run TnMoxDPGerarDebitoGPSEmpresa --db " + \
                Especificacao() + " pCodigoEmpresa=" + std::to_string(empresa) + " pCodigoEstab=" +            \
                std::to_string(estab) + " pDataInicial=01/06/2025 pDataFinal=30/06/2025 --yes");               \
      Ler([&] {                                                                                                \
        const std::string chave = " WHERE CODIGOEMPRESA = " + std::to_string(empresa) +                        \
                                  " AND CODIGOESTAB = " + std::to_string(estab);                               \
        auto d = pl::ExecutarSQL("SELECT CODIGOIMPOSTO, VARIACAOIMPOSTO, VALORSEGURADO, VALOREMPRESA,"         \
                                 " VALORTERCEIRO FROM DEBITOGPS" + chave +                                     \
                                 " AND TIPOGPS = 1 AND DATALCTOCTR = DATE '2025-06-01'");                      \
        ASSERT_FALSE(d->Eof());                                                                                \
        r.codigo = d->Fields(0)->AsString() + "/" + d->Fields(1)->AsString();                                  \
        r.segurado = d->Fields(2)->AsFloat();                                                                  \
        r.empregador = d->Fields(3)->AsFloat();                                                                \
        r.terceiros = d->Fields(4)->AsFloat();                                                                 \
        d->Next();                                                                                             \
        EXPECT_TRUE(d->Eof());                                                                                 \
        auto i = pl::ExecutarSQL(                                                                              \
            "SELECT COALESCE(SUM(VALORINSS), 0), COALESCE(SUM(COALESCE(INSSPARTEEMP, 0) +"                     \
            " COALESCE(INSSPARTESAT, 0) + COALESCE(ACRESFAP, 0) + COALESCE(INSSDIRAUTON, 0)), 0),"             \
            " COALESCE(SUM(INSSPARTETERC), 0), COALESCE(SUM(COALESCE(BASEINSSEMP, 0) + COALESCE(BASEINSS13EMP, 0)), 0)" \
            " FROM IMPOSTOCALCULO" + chave + " AND CODIGOPERCALCULO = 2");                                     \
        r.inss = i->Fields(0)->AsFloat();                                                                      \
        r.patronal = i->Fields(1)->AsFloat();                                                                  \
        r.outras = i->Fields(2)->AsFloat();                                                                    \
        r.baseEmp = i->Fields(3)->AsFloat();                                                                   \
      });                                                                                                      \
    };                                                                                                         \
    const auto conferirGPS = [&](const TGPSDemo& k) {                                                          \
      TDebitoGPSDemo r;                                                                                        \
      gerarGPS(k.empresa, k.estab, r);                                                                         \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
      EXPECT_EQ(s.Out.find("Configuração do CNAE inexistente"), std::string::npos) << s.Out;                   \
      EXPECT_EQ(r.codigo, "2100/0");                                                                           \
      EXPECT_GT(r.segurado, 0);                                                                                \
      EXPECT_EQ(std::llround(r.segurado * 100), std::llround(r.inss * 100));                                   \
      EXPECT_EQ(std::llround(r.baseEmp * 100), std::llround(k.base * 100));                                    \
      EXPECT_EQ(std::llround(r.empregador * 100), std::llround(k.parteEmpresa * 100));                             \
      EXPECT_EQ(std::llround(r.empregador * 100), std::llround(r.patronal * 100));                             \
      EXPECT_EQ(std::llround(r.terceiros * 100), std::llround(k.terceiros * 100));                             \
      EXPECT_EQ(std::llround(r.outras * 100), std::llround(k.terceirosLinhas * 100));                          \
    };                                                                                                         \
    for (const TGPSDemo& k : gpsDemo) {                                                                        \
      SCOPED_TRACE("GPS pela DCTFWeb " + std::to_string(k.empresa) + "/" + std::to_string(k.estab));           \
      s = Rodar("--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) + " run TnMoxDPGerarDebitoGPSEmpresa --db " + \
                Especificacao() + " pCodigoEmpresa=" + std::to_string(k.empresa) + " pCodigoEstab=" +          \
                std::to_string(k.estab) + " pDataInicial=01/06/2025 pDataFinal=30/06/2025 --yes");             \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
      EXPECT_NE(s.Out.find("Guia não gerada. Para a Competência informada a Guia deve ser emitida exclusivamente" \
                           " pela DCTFWEB."),                                                                  \
                std::string::npos)                                                                             \
          << s.Out;                                                                                            \
      Ler([&] {                                                                                                \
        EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM DEBITOGPS WHERE CODIGOEMPRESA = " +                    \
                                  std::to_string(k.empresa))->Fields(0)->AsInteger(), 0);                      \
      });                                                                                                      \
    }                                                                                                          \
    /* A labour-claim guide (type 9) of a month with no claim makes nothing: */                                \
    /* no rate of a guide is compared, so no SAT remark. */                                                    \
    {                                                                                                          \
      SCOPED_TRACE("GPS tipo 9 sem reclamatória");                                                             \
      s = Rodar("--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) + " run TnMoxDPGerarDebitoGPSEmpresa --db " + \
                Especificacao() + " pCodigoEmpresa=1 pCodigoEstab=1 pDataInicial=01/06/2025"                    \
                " pDataFinal=30/06/2025 pTipoGPS1=9 --yes");                                                    \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
      EXPECT_NE(s.Out.find("Nenhum débito GPS gravado no período 01/06/2025 - 30/06/2025."), std::string::npos) \
          << s.Out;                                                                                            \
      EXPECT_EQ(s.Out.find("Parte SAT da GPS"), std::string::npos) << s.Out;                                   \
    }                                                                                                          \
    Ler([&] { pl::ExecutarSQLDireto("UPDATE ESOCIALCFG SET FASEAMENTO = 0"); });                               \
    for (const TGPSDemo& k : gpsDemo) {                                                                        \
      SCOPED_TRACE("GPS " + std::to_string(k.empresa) + "/" + std::to_string(k.estab));                        \
      conferirGPS(k);                                                                                          \
      /* The guide's RAT is the activity's: nothing to remark. */                                              \
      EXPECT_EQ(s.Out.find("Parte SAT da GPS"), std::string::npos) << s.Out;                                   \
    }                                                                                                          \
    /* A guide made with a RAT other than the establishment's activity's: */                                   \
    /* the remark stands beside it. */                                                                         \
    {                                                                                                          \
      SCOPED_TRACE("GPS 1/1 com RAT diferente da atividade");                                                  \
      double percAtividade = 0;                                                                                \
      const std::string ativ = "UPDATE ATIVFEDERAL SET PERCPARTESAT = :P WHERE CODIGOATIVFEDERAL = (SELECT"    \
                               " CODIGOATIVFEDERAL FROM ESTAB WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1)";   \
      Ler([&] {                                                                                                \
        percAtividade = pl::ExecutarSQL("SELECT A.PERCPARTESAT FROM ESTAB E JOIN ATIVFEDERAL A ON"             \
                                        " A.CODIGOATIVFEDERAL = E.CODIGOATIVFEDERAL WHERE E.CODIGOEMPRESA = 1" \
                                        " AND E.CODIGOESTAB = 1")->Fields(0)->AsFloat();                       \
        pl::ExecutarSQLDireto(ativ, pl::Variant(percAtividade + 1));                                           \
      });                                                                                                      \
      conferirGPS(gpsDemo[0]);                                                                                 \
      EXPECT_NE(s.Out.find("[Inconsistência] Percentual configurado na Atividade Federal é diferente do Parte" \
                           " SAT da GPS."),                                                                    \
                std::string::npos)                                                                             \
          << s.Out;                                                                                            \
      Ler([&] { pl::ExecutarSQLDireto(ativ, pl::Variant(percAtividade)); });                                   \
    }                                                                                                          \
    /* A payroll whose employees contribute without an employer base (its */                                   \
    /* employer charges not calculated) leaves the employer's part out: the */                                 \
    /* run ends with 1 and names it. The branch's base is taken out of its */                                  \
    /* tax rows, then put back and its GPS generated again. */                                                 \
    {                                                                                                          \
      SCOPED_TRACE("GPS 2/2 sem a base do INSS da empresa");                                                   \
      std::vector<std::pair<int, double>> bases;                                                               \
      Ler([&] {                                                                                                \
        auto b = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, BASEINSSEMP FROM IMPOSTOCALCULO WHERE CODIGOEMPRESA = 2" \
                                 " AND CODIGOESTAB = 2 AND CODIGOPERCALCULO = 2");                             \
        for (b->First(); !b->Eof(); b->Next()) bases.emplace_back(b->Fields(0)->AsInteger(), b->Fields(1)->AsFloat()); \
        pl::ExecutarSQLDireto("UPDATE IMPOSTOCALCULO SET BASEINSSEMP = NULL, BASEINSS13EMP = NULL"             \
                              " WHERE CODIGOEMPRESA = 2 AND CODIGOESTAB = 2 AND CODIGOPERCALCULO = 2");        \
      });                                                                                                      \
      ASSERT_EQ(bases.size(), 3u);                                                                             \
      TDebitoGPSDemo r;                                                                                        \
      gerarGPS(2, 2, r);                                                                                       \
      EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                                \
      EXPECT_NE(s.Out.find("[Erro] A GPS da folha normal de 06/2025 da empresa 2, estabelecimento 2 saiu sem a" \
                           " parte da empresa, o RAT, o FAP e terceiros: o cálculo da competência não tem a base do" \
                           " INSS da empresa"),                                                                \
                std::string::npos)                                                                             \
          << s.Out << s.Err;                                                                                   \
      Ler([&] {                                                                                                \
        for (const auto& [contrato, base] : bases)                                                             \
          pl::ExecutarSQLDireto("UPDATE IMPOSTOCALCULO SET BASEINSSEMP = :B, BASEINSS13EMP = 0 WHERE CODIGOEMPRESA = 2" \
                                " AND CODIGOESTAB = 2 AND CODIGOPERCALCULO = 2 AND CODIGOFUNCCONTR = :C",      \
                                pl::VarArrayOf({base, contrato}));                                             \
      });                                                                                                      \
      conferirGPS(gpsDemo[2]);                                                                                 \
    }                                                                                                          \
    /* Back to the demo's group 1: the GPS debits of June go again. */                                         \
    Ler([&] { pl::ExecutarSQLDireto("UPDATE ESOCIALCFG SET FASEAMENTO = 1"); });                               \
    for (const TGPSDemo& k : gpsDemo) {                                                                        \
      s = Rodar("--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) + " run TnMoxDPGerarDebitoGPSEmpresa --db " + \
                Especificacao() + " pCodigoEmpresa=" + std::to_string(k.empresa) + " pCodigoEstab=" +          \
                std::to_string(k.estab) + " pDataInicial=01/06/2025 pDataFinal=30/06/2025 --yes");             \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    }                                                                                                          \
    Ler([&] { EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM DEBITOGPS")->Fields(0)->AsInteger(), 0); });     \
                                                                                                               \
    /* The DCTFWeb debits of June, of the employer charges calculated above: */                                \
    /* the debits screen of each company. */                                                                   \
    /* debits screen. By hand, per company, on its employer base: employees' */                                \
    /* INSS withheld 1082; 20 % 1138; RAT x FAP 1646; the third parties, each */                               \
    /* code on the company's total truncated to the cent. Commerce, 27,992.55: */                              \
    /* 2,621.76, 5,598.51, 1 % 279.92, salário-educação 2.5 % 699.81, INCRA */                                 \
    /* 0.2 % 55.98 (55.9851), SENAC 1 % 279.92, SESC 1.5 % 419.88, SEBRAE */                                   \
    /* 0.6 % 167.95 (167.9553). Industry, 27,900.00: 1,629.23 + 879.06 = 2,508.29, */                          \
    /* 5,580.00, 3 % 837.00, 697.50, 55.80, SENAI 1 % 279.00, SESI 1.5 % */                                    \
    /* 418.50, 167.40. All due on 18/07/2025 (the 20th is a Sunday). */                                        \
    for (int empresa : {1, 2}) {                                                                               \
      s = Rodar("--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) + " run TnDPGerarImpostoFederal --db " + \
                Especificacao() + " pCompet=06/2025 pIndApuracao=1 pCodigoEmpresa=" +                          \
                std::to_string(empresa) + " --yes");                                                           \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
      EXPECT_NE(s.Out.find("Impostos Federais gerados com sucesso!"), std::string::npos) << s.Out;             \
    }                                                                                                          \
    {                                                                                                          \
      const std::vector<std::string> esperado = {                                                              \
          "1 1082/1 2621.76 18/07/2025", "1 1138/1 5598.51 18/07/2025", "1 1170/1 699.81 18/07/2025",          \
          "1 1176/1 55.98 18/07/2025",   "1 1191/1 279.92 18/07/2025",  "1 1196/1 419.88 18/07/2025",          \
          "1 1200/1 167.95 18/07/2025",  "1 1646/1 279.92 18/07/2025",  "2 1082/1 2508.29 18/07/2025",         \
          "2 1138/1 5580.00 18/07/2025", "2 1170/1 697.50 18/07/2025",  "2 1176/1 55.80 18/07/2025",           \
          "2 1181/1 279.00 18/07/2025",  "2 1184/1 418.50 18/07/2025",  "2 1200/1 167.40 18/07/2025",          \
          "2 1646/1 837.00 18/07/2025"};                                                                       \
      std::vector<std::string> debitos;                                                                        \
      Ler([&] {                                                                                                \
        auto d = pl::ExecutarSQL("SELECT CODIGOEMPRESA, CODIGOIMPOSTO, VARIACAOIMPOSTO, VALORDEBITO,"          \
                                 " DATAVENCIMENTO FROM DEBITOFEDERAL WHERE CHAVEORIGEM = 'MOX-DCTFWEB'"        \
                                 " AND DATALCTOCTR = DATE '2025-06-01' ORDER BY 1, 2, 3");                     \
        for (d->First(); !d->Eof(); d->Next()) {                                                               \
          char valor[32];                                                                                      \
          std::snprintf(valor, sizeof valor, "%.2f", d->Fields(3)->AsFloat());                                 \
          const std::string vencimento =                                                                       \
              d->Fields(4)->IsNull() ? std::string("sem vencimento")                                           \
                                     : pl::FormatDateTime("dd/mm/yyyy", d->Fields(4)->AsDateTime());           \
          debitos.push_back(d->Fields(0)->AsString() + " " + d->Fields(1)->AsString() + "/" +                  \
                            d->Fields(2)->AsString() + " " + valor + " " + vencimento);                        \
        }                                                                                                      \
      });                                                                                                      \
      EXPECT_EQ(debitos, esperado);                                                                            \
    }                                                                                                          \
                                                                                                               \
    /* The eSocial events: the initial load (with the S-2299 of the */        \
    /* dismissal), the June remuneration and closing, the July payments */    \
    /* of the June payroll, and their XML through the export screen. */       \
    s = Rodar("run TnMoxDPeSocialGerarEventosIniciais --db " + Especificacao() +                               \
              " 'pCodigoEmpresa=1;2' pTipoEvento=0 'pEventoInicialTabela=1000;1005;1010;1020'"                 \
              " pEventoInicialNaoPeriodico=2200 pDataLimite=01/06/2025 --yes");                                \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    /* The bonds admitted after the obligation (01/03/2018), one by one     */                                \
    /* through the contract filter: their S-2200 with cadIni N.             */                                \
    for (const auto& [e, k] : teste_demo::kAdmissoesAposObrigacaoDemo) {                                       \
      s = Rodar("run TnMoxDPeSocialGerarEventosIniciais --db " + Especificacao() + " pCodigoEmpresa=" +        \
                std::to_string(e) + " pTipoEvento=2 pEventoInicialNaoPeriodico=2200 pDataLimite=01/06/2025"    \
                " pCodigoFuncContr=" + std::to_string(k) + " --yes");                                          \
      ASSERT_EQ(s.Codigo, 0) << e << "/" << k << ": " << s.Out << s.Err;                                       \
    }                                                                                                          \
    /* The closing of a company that calculates its employer contributions by */                               \
    /* the eSocial rules makes its DCTFWeb debits again (the debits screen). */                                \
    s = Rodar("--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +                                          \
              " run TnMoxDPeSocialGerarEventosIniciaisPeriodicos --db " + Especificacao() +                    \
              " 'pCodigoEmpresa=1;2' pCompet=06/2025 'pEventoInicialPeriodico=12001;12991' --yes");            \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    s = Rodar("run TnMoxDPeSocialGerarEventosIniciaisPeriodicos --db " + Especificacao() +                     \
              " 'pCodigoEmpresa=1;2' pCompet=07/2025 pEventoInicialPeriodico=1210 --yes");                     \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    const std::filesystem::path esocial = pasta_ / "esocial";                                                  \
    s = Rodar("run TnMoxDPeSocialExportacaoXML --db " + Especificacao() +                                      \
              " 'pEmpresas=1;2' pTipoXml=1 'pEventos=S-1200;S-1210;S-1299;S-2299' pPastaDestino=" +            \
              esocial.string());                                                                               \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    teste_demo::TConferenciaeSocialDemo conferencia;                                                           \
    conferencia.Resultados = resultados;                                                                       \
    for (const auto& r : teste_demo::kCasosRescisao) {                                                         \
      conferencia.Rescisoes[r.Contrato].Bruto = r.Bruto;                                                       \
      conferencia.Rescisoes[r.Contrato].Liquido = r.Liquido;                                                   \
    }                                                                                                          \
    Ler([&] {                                                                                                  \
      auto k = pl::ExecutarSQL("SELECT P.CPFFUNC, F.CODIGOEMPRESA, F.CODIGOFUNCCONTR FROM FUNCCONTRATO F"      \
                               " JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA");               \
      for (k->First(); !k->Eof(); k->Next())                                                                   \
        conferencia.ContratoDoCpf[pl::Trim(k->Fields(0)->AsString())] = {k->Fields(1)->AsInteger(),            \
                                                                         k->Fields(2)->AsInteger()};           \
      auto t = pl::ExecutarSQL("SELECT CODIGOEVENTO, TIPOEVENTO FROM EVENTO");                                  \
      for (t->First(); !t->Eof(); t->Next())                                                                   \
        conferencia.TipoEvento[std::to_string(t->Fields(0)->AsInteger())] = t->Fields(1)->AsInteger();         \
    });                                                                                                        \
    std::map<std::string, int> porEvento;                                                                      \
    teste_demo::ConferirXMLeSocialDemo(esocial, conferencia, porEvento);                                       \
    EXPECT_EQ(porEvento, (std::map<std::string, int>{{"S-1200", 12}, {"S-1210", 12}, {"S-1299", 2},            \
                                                     {"S-2299", 2}}));                                         \
  }
