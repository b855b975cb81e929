// The older accounting text writers: dispatch, shared helpers and the
// layouts of codes 1 to 20, 28 to 30, 34, 39, 47, 63 and 66.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "platform/core/Cp1252.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "wagebase/accounting/legacy/nkivOGerarArqTxtCtb.h"

namespace {

namespace fs = std::filesystem;
using pl::Space;

struct Pasta {
  fs::path p;
  Pasta() {
    std::string t = (fs::temp_directory_path() / "txtctbXXXXXX").string();
    p = mkdtemp(t.data());
  }
  ~Pasta() { fs::remove_all(p); }
  std::string Caminho(const std::string& nome) const { return (p / nome).string(); }
  std::string Bytes(const std::string& nome) const {
    std::ifstream f(p / nome, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  void Gravar(const std::string& nome, const std::string& bytes) const {
    std::ofstream(p / nome, std::ios::binary) << bytes;
  }
  // Names of the files in the folder (temporary ones included).
  std::vector<std::string> Arquivos() const {
    std::vector<std::string> r;
    for (auto& e : fs::directory_iterator(p)) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }
};

std::string Z(int n) { return std::string(static_cast<std::size_t>(n), '0'); }
std::string Pad(const std::string& s, int n) { return pl::PreencherDireita(s, n); }

// Lines of a CP1252 file as UTF-8, each checked to end with CR LF (the last
// one marked when it does not).
std::vector<std::string> Linhas(const std::string& bytes) {
  const std::string t = pl::Cp1252ToUtf8(bytes);
  std::vector<std::string> r;
  std::size_t ini = 0;
  while (ini < t.size()) {
    auto fim = t.find("\r\n", ini);
    if (fim == std::string::npos) {
      r.push_back(t.substr(ini) + "<sem CR LF>");
      break;
    }
    r.push_back(t.substr(ini, fim - ini));
    ini = fim + 2;
  }
  return r;
}

// The whole file expected: lines joined with CR LF (each one ended).
std::string Arquivo(const std::vector<std::string>& linhas) {
  std::string r;
  for (auto& l : linhas) r += l + "\r\n";
  return pl::Utf8ToCp1252(r);
}

class TConsultasFalsas : public TnConsultasTxtCtb {
 public:
  std::map<std::pair<int, std::int64_t>, std::string> locais{{{7, 3}, "Matriz"}, {{7, 4}, "Filial Sul"}};
  std::map<std::pair<int, int>, std::int64_t> outEmp{{{7, 9}, 4}};
  std::map<int, std::string> tabelas{{42, "Salários e ordenados"}};
  std::map<std::int64_t, std::pair<std::string, std::string>> plano{{1101, {"1.1.01", "Caixa"}}};
  std::map<double, std::string> centros{{10, "3.01"}};
  std::map<int, std::string> historicos{{12, "Pgto [DICTEXTO]folha "}};
  std::map<std::pair<int, int>, std::string> inscr{{{7, 1}, "12.345.678/0001-90"}};
  std::vector<std::string>* chamadas = nullptr;

  std::optional<std::string> NomeLocalCtb(int e, std::int64_t l) override { return Achar(locais, std::pair<int, std::int64_t>{e, l}); }
  std::int64_t LocalCtbOutraEmp(int e, int o) override { return Achar(outEmp, std::pair{e, o}).value_or(0); }
  std::optional<std::string> NomeTabelaCtb(int c) override { return Achar(tabelas, c); }
  std::optional<std::pair<std::string, std::string>> ContaPlano(int e, std::int64_t c) override {
    return e == 7 ? Achar(plano, c) : std::nullopt;
  }
  std::optional<std::string> ClassifCentroCusto(int e, double c) override {
    return e == 7 ? Achar(centros, c) : std::nullopt;
  }
  std::optional<std::string> DescrHistorico(int c) override { return Achar(historicos, c); }
  std::string InscrEstabCtb(int e, int c) override { return Achar(inscr, std::pair{e, c}).value_or(""); }
  std::vector<TnRelacaoLogix> logix;
  std::vector<TnRelacaoLogix> RelacaoLogix(int e) override { return e == 7 ? logix : std::vector<TnRelacaoLogix>{}; }
  std::map<std::int64_t, std::int64_t> planoContas{{1101, 91101}, {4401, 94401}, {5, 9}};
  std::map<std::int64_t, std::int64_t> RelacaoPlanoContas(std::int64_t e) override {
    return e == 7 ? planoContas : std::map<std::int64_t, std::int64_t>{};
  }
  std::map<int, int> estabCtb{{5, 15}};
  std::map<int, int> EstabCtb(int e) override { return e == 7 ? estabCtb : std::map<int, int>{}; }

 private:
  template <class M, class K>
  static std::optional<typename M::mapped_type> Achar(const M& m, const K& k) {
    auto it = m.find(k);
    if (it == m.end()) return std::nullopt;
    return it->second;
  }
};

const pl::TDateTime kData = pl::EncodeDate(2024, 3, 7);

TContabilizaLctCtb Lcto(const std::string& chave, double valor, std::int64_t deb, std::int64_t cre, int estab,
                        int hist, const std::string& complHist) {
  TContabilizaLctCtb e;
  e.Chave = chave;
  e.ValorLcto = valor;
  e.ContaDebito = deb;
  e.ContaCredito = cre;
  e.CodigoEstab = estab;
  e.CodigoHist = hist;
  e.ComplHist = complHist;
  return e;
}

void Ger(TContabiliza& c, int i, int natur, double cc, double valor, const std::string& classif = "") {
  c.GetLctCtb(i).AddOrUpdate(natur, classif, cc, valor, false, false, false);
}

// Entry A: 1234.50, debit 1101, credit 2101, branch 5, location 3 at level
// 1, other company 7, no sub-entries. Entry B: cancelled. Entry C: -150.50,
// debit 3301 and credit 4401 (exchanged), branch 2, other company 9 and no
// location; sub-entries of natures 1 (cost centre 10, -100.25) and -1 (20,
// -50.25), which the negative value reverses.
void Montar(TContabiliza& c) {
  auto a = Lcto("C0042E0007FL0001", 1234.5, 1101, 2101, 5, 12, "Salário\r\nmês");
  a.InscrFederal = 12345678000199;
  a.CodigoOutEmp = 7;
  a.CodigoLocalCtb = 3;
  a.NivelLctoConta = 1;
  c.AddOrUpdate(a);
  c.AddOrUpdate(Lcto("C0050E0007FL0001", 99, 1, 2, 0, 1, "x"));
  Ger(c, 1, 1, 30, 99);
  c.SetChave(1, "  Continua ");
  auto e = Lcto("C0043E0007FL0001", -150.5, 3301, 4401, 2, 7, "Ajuste");
  e.CodigoOutEmp = 9;
  c.AddOrUpdate(e);
  Ger(c, 2, 1, 10, -100.25);
  Ger(c, 2, -1, 20, -50.25);
}

struct Gerador {
  TkivOGerarArqTxtCtb g;
  explicit Gerador(std::unique_ptr<TConsultasFalsas> c = std::make_unique<TConsultasFalsas>()) {
    g.SetConsultas(std::move(c));
  }
  void operator()(const Pasta& d, int tipo, const std::string& nome, TContabiliza& c, const std::string& docto = "",
                  int tipoCalc = 1, pl::TDateTime data = kData) {
    g.Gerar(tipoCalc, tipo, data, docto, d.Caminho(nome), &c, 7);
  }
};

// The file of a layout over the fixture.
std::string GerarMontado(int tipo, const std::string& docto = "", int tipoCalc = 1,
                         const std::string& nome = "0007ctb.txt") {
  Pasta d;
  TContabiliza c;
  Montar(c);
  Gerador g;
  g(d, tipo, nome, c, docto, tipoCalc);
  return d.Bytes(nome);
}

std::string Mensagem(const std::function<void()>& f) {
  try {
    f();
  } catch (const pl::Exception& e) {
    return e.what();
  }
  return "<nada>";
}

// ------------------------------------------------------------------ helpers

TEST(ArquivosTextoCtb, ConverteValor) {
  pl::TFormatSettingsSaver guarda;
  struct Caso {
    double valor;
    bool ponto;
    char separador;
    const char* esperado;
  };
  const Caso casos[] = {
      {1234.5, true, ',', "1234.50"},  {0.004, true, ',', "0.00"},     {-3, true, ',', "-3.00"},
      {1234.5, false, ',', "1234,50"}, {1234.5, false, '.', "1234.50"}, {1234.5, true, '.', "1234.50"},
      {99999999999.994, true, ',', "99999999999.99"},
  };
  for (const Caso& k : casos) {
    pl::FormatSettings().DecimalSeparator = k.separador;
    EXPECT_EQ(TkivOGerarArqTxtCtb::ConverteValor(k.valor, k.ponto), k.esperado) << k.valor << " " << k.separador;
  }
}

TEST(ArquivosTextoCtb, GerarHistoricoTiraMarcadoresECorta) {
  TkivOGerarArqTxtCtb g;
  auto falsas = std::make_unique<TConsultasFalsas>();
  falsas->historicos[5] = "[DICTEXTO]Pagamento[X]folha";
  falsas->historicos[6] = "Férias";
  g.SetConsultas(std::move(falsas));
  TContabilizaLctCtb e = Lcto("C", 1, 1, 2, 1, 5, "a\r\nb");
  std::vector<std::string> linhas{"antes"};
  g.GerarHistorico(e, 10, linhas, 5);
  EXPECT_EQ(linhas, (std::vector<std::string>{"antes", "Pagamento ", "folha a||b"}));
  // At most the lines asked for; accents removed from the description.
  e.CodigoHist = 6;
  e.ComplHist = "ação";
  linhas.clear();
  g.GerarHistorico(e, 3, linhas, 2);
  EXPECT_EQ(linhas, (std::vector<std::string>{"Fer", "ias"}));
}

// ------------------------------------------------------------------ dispatch

TEST(ArquivosTextoCtb, CodigoForaDaTabelaRecusadoSemArquivo) {
  for (int tipo : {0, -1, 48, 62, 64, 65, 67, 70}) {
    Pasta d;
    d.Gravar("0007ctb.txt", "anterior");
    TContabiliza c;
    Montar(c);
    Gerador g;
    EXPECT_EQ(Mensagem([&] { g(d, tipo, "0007ctb.txt", c); }),
              "Não há gerador de arquivo texto contábil para o leiaute " + std::to_string(tipo) +
                  ". Arquivo não gerado.");
    EXPECT_EQ(d.Arquivos(), std::vector<std::string>{"0007ctb.txt"});
    EXPECT_EQ(d.Bytes("0007ctb.txt"), "anterior");
    Pasta vazia;
    EXPECT_THROW(g(vazia, tipo, "novo.txt", c), pl::Exception);
    EXPECT_TRUE(vazia.Arquivos().empty());
  }
}

// Every code of the table writes its file, and only it.
TEST(ArquivosTextoCtb, TodosOsCodigosDaTabelaGeram) {
  std::vector<int> codigos{63, 66};
  for (int t = 1; t <= 47; ++t) codigos.push_back(t);
  for (int tipo : codigos) {
    Pasta d;
    TContabiliza c;
    Montar(c);
    auto falsas = std::make_unique<TConsultasFalsas>();
    falsas->logix = {{1101, 0, "L1"}};
    Gerador g(std::move(falsas));
    const std::string docto = (tipo == 33 || tipo == 45) ? "01;NF;1" : "7";
    EXPECT_NO_THROW(g(d, tipo, "0007a.txt", c, docto)) << tipo;
    if (tipo == 29)
      EXPECT_EQ(d.Arquivos(), (std::vector<std::string>{"0007a0.txt", "0007a2.txt", "0007a5.txt"}));
    else
      EXPECT_EQ(d.Arquivos(), std::vector<std::string>{"0007a.txt"}) << tipo;
  }
}

TEST(ArquivosTextoCtb, Codigo2AcrescentaOsOutrosSubstituem) {
  Pasta d;
  TContabiliza c;
  c.AddOrUpdate(Lcto("C1", 1, 1, 2, 1, 1, "x"));
  Gerador g;
  g(d, 2, "a.txt", c);
  const std::string um = d.Bytes("a.txt");
  ASSERT_FALSE(um.empty());
  g(d, 2, "a.txt", c);
  EXPECT_EQ(d.Bytes("a.txt"), um + um);
  g(d, 1, "b.txt", c);
  const std::string b = d.Bytes("b.txt");
  g(d, 1, "b.txt", c);
  EXPECT_EQ(d.Bytes("b.txt"), b);
  g(d, 2, "novo.txt", c);  // code 2 without a file creates it
  EXPECT_EQ(d.Bytes("novo.txt"), um);
  EXPECT_EQ(d.Arquivos(), (std::vector<std::string>{"a.txt", "b.txt", "novo.txt"}));
}

// A value too wide in the middle of the file: nothing of that name is left,
// and an earlier file (code 2's too) stays as it was.
TEST(ArquivosTextoCtb, FalhaNoMeioNaoDeixaArquivo) {
  for (int tipo : {1, 2, 7, 15, 20}) {
    Pasta d;
    d.Gravar("0007ctb.txt", "anterior\r\n");
    TContabiliza c;
    c.AddOrUpdate(Lcto("C0001", 1, 1, 2, 1, 1, "x"));
    c.AddOrUpdate(Lcto("C0002", 1, 123456789012345678, 2, 1, 1, "x"));
    c.GetLctCtb(1).ValorLcto = 1e14;
    Gerador g;
    EXPECT_THROW(g(d, tipo, "0007ctb.txt", c), pl::Exception) << tipo;
    EXPECT_EQ(d.Arquivos(), std::vector<std::string>{"0007ctb.txt"}) << tipo;
    EXPECT_EQ(d.Bytes("0007ctb.txt"), "anterior\r\n") << tipo;
  }
}

TEST(ArquivosTextoCtb, ContinuaSoComAPalavraExata) {
  TContabiliza c;
  c.AddOrUpdate(Lcto(" Continua  ", 1, 1, 2, 1, 1, "pulado"));
  c.AddOrUpdate(Lcto("continua", 1, 3, 4, 1, 1, "escrito"));
  Pasta d;
  Gerador g;
  g(d, 3, "a.txt", c);
  EXPECT_EQ(Linhas(d.Bytes("a.txt")), std::vector<std::string>{"07032024,3,4,1.00,1,\"escrito\""});
}

TEST(ArquivosTextoCtb, ContainerVazio) {
  TContabiliza vazio;
  Pasta d;
  Gerador g;
  g(d, 1, "a.txt", vazio);
  EXPECT_EQ(d.Bytes("a.txt"), "");
  for (int tipo : {15, 20}) {
    EXPECT_EQ(Mensagem([&] { g(d, tipo, "b.txt", vazio); }), "Não há lançamentos contábeis a gerar. Arquivo não gerado.");
  }
  EXPECT_EQ(d.Arquivos(), std::vector<std::string>{"a.txt"});
  EXPECT_THROW(TkivOGerarArqTxtCtb().Gerar(1, 1, kData, "", d.Caminho("c.txt"), nullptr, 7), pl::Exception);
}

// ------------------------------------------------------------------ Tovaris

TEST(ArquivosTextoCtb, TovarisLinhaDoCasoDeBorda) {
  TContabiliza c;
  c.AddOrUpdate(Lcto("C0001", -150.5, 1101, 2101, 5, 12, "Folha"));
  c.AddOrUpdate(Lcto("C0002", 1, 1, 2, 120, 1, ""));
  Pasta d;
  Gerador g;
  g(d, 1, "a.txt", c);
  EXPECT_EQ(d.Bytes("a.txt"), " 5,07032024,      2101,      1101,        150.50,   12,\"Folha\"\r\n"
                              "120,07032024,         1,         2,          1.00,    1,\"\"\r\n");
}

TEST(ArquivosTextoCtb, TovarisVariantes) {
  const std::string a = "07032024,      1101,      2101,       1234.50,   12,\"Salario||mes\"";
  const std::string cLin = "07032024,      4401,      3301,        150.50,    7,\"Ajuste\"";
  EXPECT_EQ(GerarMontado(1), Arquivo({" 5," + a, " 2," + cLin, "XX;C,        10,        100.25",
                                      "XX;D,        20,         50.25"}));
  EXPECT_EQ(GerarMontado(2), Arquivo({"12345678000199, 5," + a, "             0, 2," + cLin,
                                      "XX;C,        10,        100.25", "XX;D,        20,         50.25"}));
  EXPECT_EQ(GerarMontado(63), Arquivo({"YY, 5," + a, "YY, 2," + cLin, "XX,C,        10,        100.25",
                                       "XX,D,        20,         50.25"}));
  // Location names: entry A's own location 3, entry C's from its other company 9 (location 4).
  EXPECT_EQ(GerarMontado(34), Arquivo({"Mat," + a, "Fil," + cLin, "XX;C,        10,        100.25",
                                       "XX;D,        20,         50.25"}));
  // Company 0 (a name that does not begin with a number): nothing found.
  EXPECT_EQ(Linhas(GerarMontado(34, "", 1, "ctb.txt"))[0], "," + a);
  const std::string semConta = Space(30) + "," + Space(30) + ",";
  const std::string caixa = Pad("1.1.01", 30) + "," + Pad("Caixa", 30) + ",";
  EXPECT_EQ(GerarMontado(39),
            Arquivo({" 5,07032024,      1101," + caixa + "      2101," + semConta +
                         "       1234.50,   12,\"Salario||mes\"",
                     " 2,07032024,      4401," + semConta + "      3301," + semConta +
                         "        150.50,    7,\"Ajuste\"",
                     "XX;C,        10," + Pad("3.01", 30) + ",        100.25",
                     "XX;D,        20," + Space(30) + ",         50.25"}));
}

// ------------------------------------------------------------------ delimited

TEST(ArquivosTextoCtb, SysmoNMLasaWK) {
  EXPECT_EQ(GerarMontado(3), Arquivo({"07032024,1101,2101,1234.50,12,\"Salario||mes\"",
                                      "07032024,4401,3301,150.50,7,\"Ajuste\""}));
  EXPECT_EQ(GerarMontado(4), Arquivo({"07032024,1101,2101,000000001234.50,0012,\"Salario||mes\"",
                                      "07032024,4401,3301,000000000150.50,0007,\"Ajuste\"",
                                      "30;C,000000010,00000000100.25", "30;D,000000020,00000000050.25"}));
  EXPECT_EQ(GerarMontado(6),
            Arquivo({"12345678000199, 7,07032024,      1101,      2101,       1234.50,   12,\"Salario||mes\"",
                     "             0, 9,07032024,      4401,      3301,        150.50,    7,\"Ajuste\"",
                     "XX;C,        10,        100.25", "XX;D,        20,         50.25"}));
  EXPECT_EQ(GerarMontado(10), Arquivo({"07/03/24,1101,2101,1234.50,12,\"Salario||mes\"",
                                       "07/03/24,4401,3301,150.50,7,\"Ajuste\"", "10,100.25", "20,50.25"}));
  // NM without a debit account: two commas in a row; WK's date of 5 January 2024.
  TContabiliza c;
  c.AddOrUpdate(Lcto("C1", 1, 0, 5, 1, 1, ""));
  Pasta d;
  Gerador g;
  g(d, 4, "nm.txt", c);
  EXPECT_EQ(Linhas(d.Bytes("nm.txt"))[0], "07032024,,5,000000000001.00,0001,\"\"");
  g(d, 10, "wk.txt", c, "", 1, pl::EncodeDate(2024, 1, 5));
  EXPECT_EQ(Linhas(d.Bytes("wk.txt"))[0], "05/01/24,0,5,1.00,1,\"\"");
}

TEST(ArquivosTextoCtb, Ford) {
  pl::TFormatSettingsSaver guarda;
  // Accounts in their own columns and the amount with its sign; location
  // suffix for a level-1 entry, "999" after the accounts of an entry with
  // cost centres; the complement only with the document "COMPLEMENTO".
  EXPECT_EQ(GerarMontado(5, " complemento "),
            Arquivo({"5 07032024 1101Mat 2101Mat 1234,50 12 \"Salario||mes\"",
                     "2 07032024 3301999 4401999 -150,50 7 \"Ajuste\"", "2 07032024 0 10 -100,25 7 \"Ajuste\"",
                     "2 07032024 0 20 -50,25 7 \"Ajuste\""}));
  pl::FormatSettings().DecimalSeparator = '.';
  EXPECT_EQ(GerarMontado(5, "outro"), Arquivo({"5 07032024 1101Mat 2101Mat 1234.50 12", "2 07032024 3301999 4401999 -150.50 7",
                                               "2 07032024 0 10 -100.25 7", "2 07032024 0 20 -50.25 7"}));
  TContabiliza c;
  c.AddOrUpdate(Lcto("C1E0007", 1, 0, 5, 1, 1, ""));
  Ger(c, 0, 1, 3, 1);
  Pasta d;
  Gerador g;
  g(d, 5, "a.txt", c);
  EXPECT_EQ(Linhas(d.Bytes("a.txt"))[0], "1 07032024 0 5999 1.00 1");
}

// Keys whose four characters after "E" (Ford) or "C" (Strategya) are not a
// number: refused, no file.
TEST(ArquivosTextoCtb, ChaveNaoNumericaRecusada) {
  for (auto [tipo, chave, leiaute] : {std::tuple{5, "C0001EX007", "Ford"}, std::tuple{7, "C00A1E0007", "Strategya"}}) {
    TContabiliza c;
    c.AddOrUpdate(Lcto("C0001E0007", 1, 1, 2, 1, 1, ""));
    c.AddOrUpdate(Lcto(chave, 1, 1, 2, 1, 1, ""));
    Pasta d;
    Gerador g;
    const std::string m = Mensagem([&] { g(d, tipo, "a.txt", c); });
    EXPECT_NE(m.find(std::string("Leiaute ") + leiaute + ", lançamento " + chave), std::string::npos) << m;
    EXPECT_NE(m.find("não é um número. Arquivo não gerado."), std::string::npos) << m;
    EXPECT_TRUE(d.Arquivos().empty());
  }
}

// ------------------------------------------------------------------ fixed width I

TEST(ArquivosTextoCtb, Strategya) {
  const std::string bytes = GerarMontado(7);
  EXPECT_EQ(bytes, Arquivo({"005030042" + Pad("Salários e ordenados", 30) + "00000123450", "002000043" + Z(6) + "15050"}));
  EXPECT_NE(bytes.find("Sal\xE1rios"), std::string::npos);  // one CP1252 byte
  struct Caso {
    double valor;
    const char* centavos;
  };
  for (const Caso& k : {Caso{12.345, "00000001234"}, Caso{0.125, "00000000012"}, Caso{0.135, "00000000014"}}) {
    TContabiliza c;
    c.AddOrUpdate(Lcto("C0099", k.valor, 1, 2, 1, 1, ""));
    Pasta d;
    Gerador g;
    g(d, 7, "a.txt", c);
    EXPECT_EQ(Linhas(d.Bytes("a.txt"))[0], std::string("001000099") + k.centavos) << k.valor;
  }
}

TEST(ArquivosTextoCtb, DatacelPHMicrocelPontes) {
  pl::TFormatSettingsSaver guarda;
  EXPECT_EQ(GerarMontado(8, "ABCDEFGH"),
            Arquivo({"0005,ABCDEF,07032024,00000003,000000000000002101,000000000000001101,000000000123450,0012,"
                     "Salario||mes",
                     "0002,ABCDEF,07032024,00000000,000000000000003301,000000000000004401,000000000015050,0007,"
                     "Ajuste"}));
  EXPECT_EQ(Linhas(GerarMontado(8, "ABC"))[0].substr(0, 9), "0005,ABC,");

  const auto ph = Linhas(GerarMontado(9, "500"));
  ASSERT_EQ(ph.size(), 2u);
  EXPECT_EQ(ph[0], "07032024000011010000210100000000001234.5000000012" + Pad("Salario||mes", 64) + "001001000000" +
                       "00000000" + "202403" + Space(12));
  EXPECT_EQ(ph[0].size(), 151u);
  // PH's counterpart: the document number when one account is missing,
  // unless it is that account; the complement cut to 64.
  for (auto [docto, contra] : {std::pair{"500", "00000500"}, std::pair{"3101", "00000000"}, std::pair{"x", "00000000"}}) {
    TContabiliza c;
    c.AddOrUpdate(Lcto("C1", 1, 0, 3101, 1, 1, std::string(70, 'a')));
    Pasta d;
    Gerador g;
    g(d, 9, "a.txt", c, docto);
    const auto l = Linhas(d.Bytes("a.txt"));
    EXPECT_EQ(l[0].substr(49, 64), std::string(64, 'a'));
    EXPECT_EQ(l[0].substr(125, 8), contra) << docto;
    EXPECT_EQ(l[0].size(), 151u);
  }

  EXPECT_EQ(GerarMontado(11), Arquivo({"07032024;01101;02101;00000;001234,50;012",
                                       "07032024;04401;03301;00010;-000100,25;007",
                                       "07032024;04401;03301;00020;-000050,25;007"}));
  pl::FormatSettings().DecimalSeparator = '.';
  EXPECT_EQ(Linhas(GerarMontado(11))[1], "07032024;04401;03301;00010;-000100.25;007");

  const std::string c40 = Pad("Ajuste", 40);
  EXPECT_EQ(GerarMontado(13, "12"),
            Arquivo({"00001200500" + Pad("1101", 15) + "00000" + Z(16) + "20240307D" + Pad("2101", 15) +
                         "000000000123450000012" + Pad("Salario||mes", 40),
                     "00001200200" + Pad("4401", 15) + "00010" + Z(16) + "20240307D" + Pad("3301", 15) +
                         "000000000010025000007" + c40,
                     "00001200200" + Pad("4401", 15) + "00020" + Z(16) + "20240307D" + Pad("3301", 15) +
                         "000000000005025000007" + c40}));
  TContabiliza c;
  c.AddOrUpdate(Lcto("C1", 1, 1, 2, 1, 1, std::string(50, 'b')));
  Pasta d;
  Gerador g;
  g(d, 13, "a.txt", c, "1");
  EXPECT_EQ(Linhas(d.Bytes("a.txt"))[0].size(), 132u);
}

// ------------------------------------------------------------------ fixed width II

TEST(ArquivosTextoCtb, NovaEraSAPSeprocomProdesys) {
  const std::string h300a = Pad("Salario||mes", 300), h300c = Pad("Ajuste", 300);
  EXPECT_EQ(GerarMontado(12), Arquivo({"15 620240307  1101 12D          1234.50" + h300a + "  0",
                                       "15 620240307  2101 12C          1234.50" + h300a + "  0",
                                       "12 620240307  3301  7C           100.25" + h300c + " 10",
                                       "12 620240307  4401  7D            50.25" + h300c + " 20"}));
  EXPECT_EQ(Linhas(GerarMontado(12))[0].size(), 342u);

  const std::string sap = GerarMontado(14, "ABCDEFGH", 20);
  const std::string h50a = Pad("Salario||mes", 50), h50c = Pad("Ajuste", 50);
  EXPECT_EQ(sap, Arquivo({"07032024ABCDEF07032024BRLFOLHA PAGAMENTO FL.PGTO.13º AD. 03/2024  ",
                          "4001101000000001234.50" + Space(10) + h50a, "5002101000000001234.50" + Space(10) + h50a,
                          "5003301000000000100.25CDEFGH000010" + h50c, "4004401000000000050.25CDEFGH000020" + h50c}));
  EXPECT_NE(sap.find("13\xBA AD."), std::string::npos);
  struct Titulo {
    int tipoCalc;
    const char* titulo;
  };
  for (const Titulo& t : {Titulo{7, "FL.PGTO.COMPLEM. 03/2024 "}, Titulo{8, "FL.PGTO.AD.SAL. 03/2024  "},
                          Titulo{10, "FL.PGTO.LUCRO 03/2024    "}, Titulo{21, "FL.PGTO.13º SAL. 03/2024 "},
                          Titulo{1, "FL.PGTO.MENSAL 03/2024   "}})
    EXPECT_EQ(Linhas(GerarMontado(14, "ABCDEFGH", t.tipoCalc))[0].substr(41), t.titulo) << t.tipoCalc;
  TContabiliza vazio;
  Pasta d;
  Gerador g;
  g(d, 14, "sap.txt", vazio, "AB");
  EXPECT_EQ(Linhas(d.Bytes("sap.txt")),
            std::vector<std::string>{"07032024AB07032024BRLFOLHA PAGAMENTO FL.PGTO.MENSAL 03/2024   "});

  const std::string h80a = Pad("Salario||mes", 80), h80c = Pad("Ajuste", 80);
  EXPECT_EQ(GerarMontado(16, "ABCDEFGH"),
            Arquivo({"ABCDEF00107032024" "0000000001101000" "0000000002101000" "000000123450" + h80a,
                     "ABCDEF00207032024" "0000000004401000" "0000000003301010" "000000010025" + h80c,
                     "ABCDEF00307032024" "0000000004401020" "0000000003301000" "000000005025" + h80c}));

  const std::string h40a = Pad("Salario||mes", 40), h40c = Pad("Ajuste", 40);
  const std::string zeros = Space(13) + Z(13);
  EXPECT_EQ(GerarMontado(17),
            Arquivo({"00000001101240307" + Z(13) + "000005" + Z(12) + "00000000000" + Z(7) + h40a + "D 0000000123450" + zeros,
                     "00000002101240307" + Z(13) + "000005" + Z(12) + "00000000000" + Z(7) + h40a + "C 0000000123450" + zeros,
                     "00000003301240307" + Z(13) + "000002" + Z(12) + "00000000010" + Z(7) + h40c + "C 0000000010025" + zeros,
                     "00000004401240307" + Z(13) + "000002" + Z(12) + "00000000020" + Z(7) + h40c + "D 0000000005025" + zeros}));
  EXPECT_EQ(Linhas(GerarMontado(17))[0].size(), 147u);
  TContabiliza c;
  c.AddOrUpdate(Lcto("C1", 1, 1, 0, 1, 1, ""));
  g(d, 17, "p.txt", c, "", 1, pl::EncodeDate(2024, 1, 5));
  EXPECT_EQ(Linhas(d.Bytes("p.txt"))[0].substr(11, 6), "240105");
  EXPECT_EQ(Linhas(d.Bytes("p.txt")).size(), 1u);  // no credit account, no credit line
}

// ------------------------------------------------------------------ NBS

std::string NbsCab(const std::string& inscr, char tipo, int seq) {
  return "0" + inscr + "3607032024" + std::string(1, tipo) + Space(118) + pl::PreencherEsquerda(std::to_string(seq), 6, "0");
}
std::string NbsReg(const std::string& deb, const std::string& ccd, const std::string& cre, const std::string& ccc,
                   const std::string& centavos, const std::string& hist, const std::string& complHist, int seq) {
  return "1" + Pad(deb, 20) + ccd + Pad(cre, 20) + ccc + centavos + hist + Pad(complHist, 73) +
         pl::PreencherEsquerda(std::to_string(seq), 6, "0");
}
std::string NbsFim(int seq) {
  const std::string s = pl::PreencherEsquerda(std::to_string(seq), 6, "0");
  return "9" + s + Space(137) + s;
}

TEST(ArquivosTextoCtb, NBSModo1) {
  // By branch: C (branch 2) before A (branch 5); the cancelled entry writes nothing.
  EXPECT_EQ(GerarMontado(15, "X12"),
            Arquivo({NbsCab("12345678000199", 'X', 1),
                     NbsReg("4401", "00000", "3301", "00010", "000000000010025", "00007", "Ajuste", 2),
                     NbsReg("4401", "00020", "3301", "00000", "000000000005025", "00007", "Ajuste", 3),
                     NbsReg("1101", "00000", "2101", "00000", "000000000123450", "00012", "Salario||mes", 4),
                     NbsFim(5)}));
  TContabiliza c;
  for (int i = 1; i <= 3; ++i) c.AddOrUpdate(Lcto("C" + std::to_string(i), i, i, 0, 1, 1, ""));
  Pasta d;
  Gerador g;
  g(d, 15, "a.txt", c);
  const auto l = Linhas(d.Bytes("a.txt"));
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(l[0], NbsCab(Z(14), '0', 1));
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(l[static_cast<std::size_t>(i)],
              NbsReg(std::to_string(i), "00000", "", "00000", pl::PreencherEsquerda(std::to_string(i * 100), 15, "0"),
                     "00001", "", i + 1));
  }
  EXPECT_EQ(l[4], NbsFim(5));
  for (auto& s : l) EXPECT_EQ(s.size(), 150u);
}

TEST(ArquivosTextoCtb, NBSModos2e3) {
  TContabiliza c;
  c.AddOrUpdate(Lcto("C1", 1, 11, 0, 2, 1, "a"));
  c.AddOrUpdate(Lcto("C2", 2, 12, 0, 1, 1, "b"));
  c.AddOrUpdate(Lcto("C3", 3, 13, 0, 2, 1, "c"));
  const std::string inscr1 = "12345678000190";
  auto reg = [](int conta, int valor, const char* complHist, int seq) {
    return NbsReg(std::to_string(conta), "00000", "", "00000", Z(12) + std::to_string(valor) + "00", "00001", complHist,
                  seq);
  };
  {
    Pasta d;
    Gerador g;
    g(d, 28, "0007nbs.txt", c, "H9");
    EXPECT_EQ(d.Bytes("0007nbs.txt"), Arquivo({NbsCab(inscr1, '0', 1), reg(12, 2, "b", 2), NbsCab(Z(14), '0', 3),
                                                reg(11, 1, "a", 4), reg(13, 3, "c", 5), NbsFim(6)}));
  }
  Pasta d;
  d.Gravar("0007nbs.txt", "anterior");
  Gerador g;
  g(d, 29, "0007nbs.txt", c);
  EXPECT_EQ(d.Arquivos(), (std::vector<std::string>{"0007nbs1.txt", "0007nbs2.txt"}));
  EXPECT_EQ(d.Bytes("0007nbs1.txt"), Arquivo({NbsCab(inscr1, '0', 1), reg(12, 2, "b", 2), NbsFim(3)}));
  EXPECT_EQ(d.Bytes("0007nbs2.txt"),
            Arquivo({NbsCab(Z(14), '0', 1), reg(11, 1, "a", 2), reg(13, 3, "c", 3), NbsFim(4)}));

  // A failure in the second branch: no branch file, the earlier file stays.
  Pasta f;
  f.Gravar("0007nbs.txt", "anterior");
  c.GetLctCtb(2).CodigoHist = 123456;
  EXPECT_THROW(g(f, 29, "0007nbs.txt", c), pl::Exception);
  EXPECT_EQ(f.Arquivos(), std::vector<std::string>{"0007nbs.txt"});
  EXPECT_EQ(f.Bytes("0007nbs.txt"), "anterior");
}

// ------------------------------------------------------------------ Focco3i, Kugel, Outros

TEST(ArquivosTextoCtb, Focco3i) {
  auto linha = [](const char* estab, const char* deb, const char* ccd, const char* cre, const char* ccc,
                  const char* hist, const char* centavos) {
    return std::string("ABCD") + Space(4) + estab + Space(20) + "240307" + Z(35) + deb + " " + ccd + cre + " " + ccc +
           hist + " " + centavos + "1";
  };
  const std::vector<std::string> l30{
      linha("0005", "0001101", Z(12).c_str(), "0002101", Z(12).c_str(), "0012", "000000000123450"),
      linha("0002", "0004401", Z(12).c_str(), "0003301", "000000000010", "0007", "000000000010025"),
      linha("0002", "0004401", "000000000020", "0003301", Z(12).c_str(), "0007", "000000000005025")};
  EXPECT_EQ(GerarMontado(30, "ABCDEFGH"), Arquivo(l30));
  std::vector<std::string> l18;
  for (auto& s : l30) l18.push_back(s + Space(6));
  EXPECT_EQ(GerarMontado(18, "ABCDEFGH"), Arquivo(l18));
  EXPECT_EQ(Linhas(GerarMontado(18, "ABCDEFGH"))[0].size(), 140u);
  EXPECT_EQ(Linhas(GerarMontado(30, "AB"))[0].substr(0, 4), "00AB");
  // Code 66: the cost centre from the classification's third character on, digits only.
  TContabiliza c;
  c.AddOrUpdate(Lcto("C1", 5, 1, 2, 1, 1, ""));
  Ger(c, 0, 1, 77, 5, "01.02.003");
  Ger(c, 0, -1, 78, 5, "01");
  Pasta d;
  Gerador g;
  g(d, 66, "a.txt", c, "ABCD");
  const auto l = Linhas(d.Bytes("a.txt"));
  EXPECT_EQ(l[0].substr(81, 12), "000000002003");
  EXPECT_EQ(l[1].substr(81, 12), Z(12));
  EXPECT_EQ(l[1].substr(101, 12), Z(12));  // classification "01": nothing after its second character
}

TEST(ArquivosTextoCtb, KugelEKugelFilial) {
  auto linha = [](const char* cc, const char* conta, char lado, const char* centavos, const std::string& hist) {
    return std::string(" ") + cc + conta + "20240307" + "00000" + Space(6) + "LFP0000202403" + lado + Space(3) +
           centavos + Pad(hist, 120);
  };
  const std::string h = "Pgto folha Salario||mes";
  const std::vector<std::string> esperado{linha("0000", "00000001101", 'D', "000000000123450", h),
                                          linha("0000", "00000002101", 'C', "000000000123450", h),
                                          linha("0010", "00000003301", 'C', "000000000010025", "Ajuste"),
                                          linha("0020", "00000004401", 'D', "000000000005025", "Ajuste")};
  EXPECT_EQ(GerarMontado(19, "h123"), Arquivo(esperado));
  EXPECT_EQ(GerarMontado(47, "h123"), Arquivo(esperado));  // the same file
  EXPECT_EQ(Linhas(GerarMontado(19, "h123"))[0].size(), 187u);
  EXPECT_EQ(Linhas(GerarMontado(19, " h123"))[0], linha("0000", "00000001101", 'D', "000000000123450", "Salario||mes"));
  EXPECT_EQ(Linhas(GerarMontado(19, "   "))[0], linha("0000", "00000001101", 'D', "000000000123450", "Salario||mes"));
}

TEST(ArquivosTextoCtb, Outros) {
  const std::string bytes = GerarMontado(20, "0007");
  const std::string esperado =
      Arquivo({"01000000712345678000199" "07/03/202407/03/2024" "N0100000115",
               "020000001" "07/03/2024" "000000000123450" "0001101" "0002101" + Pad("Salario||mes", 512) + "12" +
                   Space(30) + "0000005" "0000012" + Space(100),
               "020000002" "07/03/2024" "000000000015050" "0004401" "0003301" + Pad("Ajuste", 512) + "12" +
                   Space(30) + "0000002" "0000007" + Space(100),
               "030000003" "0004401" "0003301" "000000000015050" + Space(100),
               "040000004" "0000000" "0000010" "000000000010025" + Space(100),
               "040000005" "0000020" "0000000" "000000000005025" + Space(100)}) +
      std::string(100, '9');
  EXPECT_EQ(bytes, esperado);
  const auto l = Linhas(bytes);
  EXPECT_EQ(l[0].size(), 54u);
  EXPECT_EQ(l[1].size(), 706u);
  EXPECT_EQ(l[3].size(), 138u);
  EXPECT_EQ(l.back(), std::string(100, '9') + "<sem CR LF>");
}

// ------------------------------------------------------------------ too wide

// A value wider than its field is refused, naming the layout, the field and
// the entry; nothing is written.
TEST(ArquivosTextoCtb, ValorLargoDemaisRecusado) {
  struct Caso {
    int tipo;
    std::function<void(TContabilizaLctCtb&)> mudar;
    const char* campo;
    const char* valor;
    int largura;
  };
  const std::vector<Caso> casos{
      {1, [](auto& e) { e.CodigoHist = 123456; }, "histórico", "123456", 5},
      {2, [](auto& e) { e.InscrFederal = 123456789012345; }, "inscrição federal", "123456789012345", 14},
      {1, [](auto& e) { e.CodigoEstab = 1000; }, "estabelecimento", "1000", 3},
      {4, [](auto& e) { e.ValorLcto = 1e13; }, "valor", "10000000000000.00", 15},
      {6, [](auto& e) { e.CodigoOutEmp = 100; }, "outra empresa", "100", 2},
      {7, [](auto& e) { e.ValorLcto = 1e9; }, "valor", "100000000000", 11},
      {8, [](auto& e) { e.ContaCredito = 1234567890123456789; }, "conta crédito", "1234567890123456789", 18},
      {9, [](auto& e) { e.ContaDebito = 123456789; }, "conta débito", "123456789", 8},
      {11, [](auto& e) { e.CodigoHist = 1000; }, "histórico", "1000", 3},
      {12, [](auto& e) { e.CodigoEstab = 10; }, "estabelecimento", "10", 1},
      {13, [](auto& e) { e.ContaDebito = 1234567890123456; }, "conta débito", "1234567890123456", 15},
      {14, [](auto& e) { e.ContaDebito = 123456; }, "conta", "123456", 5},
      {15, [](auto& e) { e.ValorLcto = 1e14; }, "valor", "10000000000000000", 15},
      {16, [](auto& e) { e.ContaDebito = 12345678901234; }, "conta débito", "12345678901234", 13},
      {17, [](auto& e) { e.CodigoEstab = 1234567; }, "estabelecimento", "1234567", 6},
      {18, [](auto& e) { e.CodigoHist = 12345; }, "histórico", "12345", 4},
      {19, [](auto& e) { e.ContaDebito = 123456789012; }, "conta", "123456789012", 11},
      {20, [](auto& e) { e.ContaDebito = 12345678; }, "conta débito", "12345678", 7},
      {30, [](auto& e) { e.ContaCredito = 12345678; }, "conta crédito", "12345678", 7},
      {63, [](auto& e) { e.ContaCredito = 12345678901; }, "conta crédito", "12345678901", 10},
  };
  for (const Caso& k : casos) {
    TContabiliza c;
    c.AddOrUpdate(Lcto("C0001E0007", 10, 1101, 2101, 1, 1, ""));
    auto e = Lcto("C0002E0007", 10, 1101, 2101, 1, 1, "");
    k.mudar(e);
    c.AddOrUpdate(e);
    Pasta d;
    Gerador g;
    const auto& l = c.GetLctCtb(1);
    const std::string m = Mensagem([&] { g(d, k.tipo, "a.txt", c); });
    EXPECT_NE(m.find(", campo " + std::string(k.campo) + ", lançamento C0002E0007 (débito " +
                     std::to_string(l.ContaDebito) + ", crédito " + std::to_string(l.ContaCredito) + "): o valor \"" +
                     k.valor + "\" não cabe em " + std::to_string(k.largura) + " pos"),
              std::string::npos)
        << k.tipo << ": " << m;
    EXPECT_EQ(m.rfind("Leiaute ", 0), 0u) << m;
    EXPECT_TRUE(d.Arquivos().empty()) << k.tipo;
  }
  // Texts are cut, not refused.
  TContabiliza c;
  c.AddOrUpdate(Lcto("C0001", 10, 1, 2, 1, 1, std::string(600, 'x')));
  for (int tipo : {9, 12, 13, 14, 15, 16, 17, 19, 20}) {
    Pasta d;
    Gerador g;
    EXPECT_NO_THROW(g(d, tipo, "0007a.txt", c, "1")) << tipo;
  }
}

// ------------------------------------------------------------------ Datasul, Logix, PROSYST, CNPAPOLLO

TEST(ArquivosTextoCtb, Datasul) {
  const std::string cab = "L" + Space(5) + "07032024" + Space(58) + "007" + Space(85);
  auto linha = [](char lado, const std::string& conta, const char* hist, const char* centavos,
                  const std::string& complHist) {
    const std::string c = pl::PreencherEsquerda(conta, 17, "0");
    return "E" + Space(5) + std::string(1, lado) + c + Space(8) + hist + Space(2) + centavos + Pad(complHist, 40) +
           Space(51) + c + Space(10);
  };
  EXPECT_EQ(GerarMontado(22, "7"), Arquivo({cab, linha('1', "1101", "012", "000000000123450", "Salario||mes"),
                                            linha('2', "4401", "007", "000000000010025", "Ajuste"),
                                            linha('1', "4401", "007", "000000000005025", "Ajuste")}));
  EXPECT_EQ(Linhas(GerarMontado(22, "7"))[0].size(), 160u);
  EXPECT_EQ(Linhas(GerarMontado(22, "7"))[1].size(), 170u);
  // Code 35: the account's alias from the chart of the file's company, else its number.
  EXPECT_EQ(GerarMontado(35, "7", 1, "0007d.txt"),
            Arquivo({cab, linha('1', "Caixa", "012", "000000000123450", "Salario||mes"),
                     linha('2', "4401", "007", "000000000010025", "Ajuste"),
                     linha('1', "4401", "007", "000000000005025", "Ajuste")}));
  struct Caso {
    double valor;
    std::int64_t deb, cre;
    const char* conta;
    char lado;
  };
  for (const Caso& k : {Caso{1234.5, 10, 0, "00000000000000010", '1'}, Caso{-50, 7, 0, "00000000000000007", '1'},
                        Caso{-50, 7, 8, "00000000000000008", '2'}, Caso{5, 0, 9, "00000000000000009", '2'}}) {
    TContabiliza c;
    c.AddOrUpdate(Lcto("C1", k.valor, k.deb, k.cre, 1, 1, std::string(600, 'z') + "\r\n"));
    Pasta d;
    Gerador g;
    g(d, 22, "a.txt", c, "1");
    const auto l = Linhas(d.Bytes("a.txt"));
    EXPECT_EQ(l[1].substr(6, 1), std::string(1, k.lado)) << k.valor;
    EXPECT_EQ(l[1].substr(7, 17), k.conta);
    EXPECT_EQ(l[1].substr(143, 17), k.conta);
    EXPECT_EQ(l[1].substr(52, 40), std::string(40, 'z'));
  }
}

TEST(ArquivosTextoCtb, Logix) {
  pl::SetDataHoraFixa(pl::EncodeDateTime(2024, 4, 1, 10, 0, 0));
  struct Restaurar {
    ~Restaurar() { pl::SetDataHoraFixa(0); }
  } restaurar;
  const std::string p = "12|345|ABC|01/04/2024|";
  auto linha = [&](const std::string& conta, char lado, const char* valor, const char* hist, const char* complHist) {
    return p + conta + "|" + std::string(1, lado) + "|07/03/2024|" + valor + "|0|" + hist + "|" + complHist +
           "|N|00|00|00|00|0|";
  };
  EXPECT_EQ(GerarMontado(46, "12345abcXYZ"),
            Arquivo({linha("1101", 'D', "1234.50", "12", "Salario||mes"), linha("4401", 'C', "100.25", "7", "Ajuste"),
                     linha("3301", 'C', "100.25", "7", "Ajuste"), linha("4401", 'D', "50.25", "7", "Ajuste"),
                     linha("3301", 'D', "50.25", "7", "Ajuste")}));
  // Code 23: accounts through the relation; a pair without a row writes nothing.
  auto falsas = std::make_unique<TConsultasFalsas>();
  falsas->logix = {{1101, 0, "L1101"}, {1101, 5, "L1101b"}, {4401, 10, "L4401"}, {3301, 20, "L3301"}};
  TContabiliza c;
  Montar(c);
  Pasta d;
  Gerador g(std::move(falsas));
  g(d, 23, "a.txt", c, "12345abcXYZ");
  EXPECT_EQ(d.Bytes("a.txt"), Arquivo({linha("L1101", 'D', "1234.50", "12", "Salario||mes"),
                                       linha("L4401", 'C', "100.25", "7", "Ajuste"),
                                       linha("L3301", 'D', "50.25", "7", "Ajuste")}));
  // Refusals before any line: company 0; code 23 without relation rows.
  Pasta r;
  EXPECT_EQ(Mensagem([&] { g.g.Gerar(1, 46, kData, "1", r.Caminho("a.txt"), &c, 0); }),
            "Código da empresa inválido.");
  Gerador semRelacao;
  EXPECT_EQ(Mensagem([&] { semRelacao(r, 23, "a.txt", c); }),
            "Relacionamento das contas contábeis Tovaris -> Logix não encontrado.\r\nAcesse: [Utilitários/Integração "
            "Sistemas Ponto/Relacionamentos/Configuração Logix] e faça o relacionamento.");
  EXPECT_TRUE(r.Arquivos().empty());
  // Code 46 without sub-entries and without a debit account: the credit side.
  TContabiliza c46;
  c46.AddOrUpdate(Lcto("C1", 3, 0, 33, 1, 1, std::string(60, 'w')));
  semRelacao(r, 46, "b.txt", c46, "12345abcXYZ");
  EXPECT_EQ(Linhas(r.Bytes("b.txt"))[0], linha("33", 'C', "3.00", "1", std::string(50, 'w').c_str()));
}

TEST(ArquivosTextoCtb, ProsystECnpApollo) {
  pl::TFormatSettingsSaver guarda;
  EXPECT_EQ(GerarMontado(21, "7"), Arquivo({"007;20240307;0;01101;00000;1;001234,50;" + Pad("Salario||mes", 80),
                                            "007;20240307;0;04401;00010;2;-000100,25;" + Pad("Ajuste", 80),
                                            "007;20240307;0;04401;00020;1;-000050,25;" + Pad("Ajuste", 80)}));
  TContabiliza c;
  c.AddOrUpdate(Lcto("C1", -12.5, 0, 20, 1, 1, "a;b"));
  Pasta d;
  Gerador g;
  g(d, 21, "a.txt", c, "1234");
  EXPECT_EQ(Linhas(d.Bytes("a.txt"))[0], "123;20240307;0;00020;00000;2;-000012,50;" + Pad("a b", 80));
  pl::FormatSettings().DecimalSeparator = '.';
  g(d, 21, "a.txt", c, "1234");
  EXPECT_EQ(Linhas(d.Bytes("a.txt"))[0].substr(29, 11), "-000012.50;");

  const std::string docto = "ABCDEFGHIJKLMNOPQRSTUVWXY";
  auto linha = [](const char* conta, const char* cc, char lado, const char* centavos, const char* estab = "002",
                  const char* complemento = "Ajuste") {
    return std::string("00ABCD") + estab + "00" + Pad(conta, 15) + cc + Z(16) + "20240307" + std::string(1, lado) +
           "KLMNOPQRSTUVWXY" + centavos + "EFGHIJ" + Pad(complemento, 40);
  };
  // Entry A has no sub-entries: a line of its debit account and one of its
  // credit account. The accounts of C follow the sub-entry's own nature,
  // both sides given by its parts.
  EXPECT_EQ(GerarMontado(24, docto), Arquivo({linha("1101", "00000", 'D', "000000000123450", "005", "Salariomes"),
                                              linha("2101", "00000", 'C', "000000000123450", "005", "Salariomes"),
                                              linha("3301", "00010", 'D', "000000000010025"),
                                              linha("4401", "00020", 'C', "000000000005025")}));
  EXPECT_EQ(Linhas(GerarMontado(24, docto))[0].size(), 132u);
  TContabiliza s;
  s.AddOrUpdate(Lcto("C1", -10, 1, 2, 1, 1, "a\r\nb"));
  Ger(s, 0, 1, 3, -10);
  g(d, 24, "c.txt", s, "1");
  const auto l = Linhas(d.Bytes("c.txt"));
  EXPECT_EQ(l[0].substr(71, 15), "000000000001000");
  EXPECT_EQ(l[0].substr(92, 40), Pad("ab", 40));
  EXPECT_EQ(l.at(1).substr(11, 20) + l[1].substr(55, 1) + l[1].substr(71, 15), Pad("2", 15) + "00000C000000000001000");
}

// Layout 24 balanced: an expense split by cost centre on its debit side
// gets its credit account (the bank, a tax payable) on a line of its own
// with the cents of the debit lines; a split credit side gets its debit
// account. Read back by the layout's positions (account 12-26, side 56,
// cents 72-86): per entry, debits equal credits.
TEST(ArquivosTextoCtb, CnpApolloCadaLancamentoComSuaContrapartida) {
  TContabiliza c;
  c.AddOrUpdate(Lcto("C1", 100.01, 3001, 1001, 1, 1, "Salarios"));
  Ger(c, 0, 1, 10, 33.337);
  Ger(c, 0, 1, 20, 33.337);
  Ger(c, 0, 1, 30, 33.336);
  c.AddOrUpdate(Lcto("C2", 50, 2001, 2002, 1, 1, "Inss"));
  Ger(c, 1, -1, 40, 50);
  c.AddOrUpdate(Lcto("C3", 7, 3002, 0, 1, 1, "Sem conta de credito"));
  Pasta d;
  Gerador g;
  g(d, 24, "a.txt", c, "1");
  std::map<std::string, std::int64_t> saldo;  // account: debits minus credits, in cents
  std::string lados;
  for (const std::string& x : Linhas(d.Bytes("a.txt"))) {
    ASSERT_EQ(x.size(), 132u);
    const std::int64_t v = std::stoll(x.substr(71, 15));
    saldo[pl::Trim(x.substr(11, 15))] += x[55] == 'D' ? v : -v;
    lados += pl::Trim(x.substr(11, 15)) + x.substr(55, 1) + x.substr(26, 5) + " ";
  }
  EXPECT_EQ(lados, "3001D00010 3001D00020 3001D00030 1001C00000 2002C00040 2001D00000 3002D00000 ");
  // The cents of the lines as written (3334 + 3334 + 3334), not the entry's 100.01.
  EXPECT_EQ(saldo["3001"], 10002);
  EXPECT_EQ(saldo["1001"], -10002);
  EXPECT_EQ(saldo["2001"] + saldo["2002"], 0);
  EXPECT_EQ(saldo["2001"], 5000);
  // An entry without a credit account has nothing to balance it.
  EXPECT_EQ(saldo["3002"], 700);
}

// ------------------------------------------------------------------ FIATNET, OUTROSSP, MAXICOM, RM Saldus

TEST(ArquivosTextoCtb, Fiatnet) {
  pl::TFormatSettingsSaver guarda;
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "7");
  auto falsas = std::make_unique<TConsultasFalsas>();
  falsas->plano[3301] = {"3.3.01", "Fornecedores"};
  falsas->plano[2101] = {"", "Sem classificação"};
  TContabiliza c;
  Montar(c);
  Pasta d;
  Gerador g(std::move(falsas));
  g(d, 25, "a.txt", c, "9");
  pl::RemoverExternalVar("gCodigoEmpresaAtiva");
  auto linha = [](const char* estab, const char* deb, const char* ccd, const char* cre, const char* ccc,
                  const char* hist, const std::string& complHist, const char* valor) {
    return "FP" + Space(8) + "09" + estab + Pad(deb, 20) + Pad(ccd, 10) + Space(17) + Pad(cre, 20) + Pad(ccc, 10) +
           Space(25) + hist + Pad(complHist, 250) + "07/03/2024" + Space(30) + pl::PreencherEsquerda(valor, 18) +
           Space(54);
  };
  EXPECT_EQ(d.Bytes("a.txt"),
            Arquivo({linha("005", "1101", "000000", "0", "000000", "0012", "Salario||mes", "1234,50"),
                     linha("002", "0", "000000", "3301", "000010", "0007", "Ajuste", "-100,25"),
                     linha("002", "0", "000000", "3301", "000020", "0007", "Ajuste", "-50,25")}));
  EXPECT_EQ(Linhas(d.Bytes("a.txt"))[0].size(), 483u);
}

TEST(ArquivosTextoCtb, OutrosSPMaxicomRMSaldus) {
  auto falsas = std::make_unique<TConsultasFalsas>();
  falsas->historicos[7] = "[Dictexto]Acerto " + std::string(300, 'h');
  TContabiliza c;
  Montar(c);
  Pasta d;
  Gerador g(std::move(falsas));
  g(d, 26, "a.txt", c, "DOC1234567890");
  auto linha = [](const char* n, const char* deb, const char* cc, const char* cre, const char* valor,
                  const std::string& hist) {
    return std::string("LC1") + n + "   107032024DOC1234567" + Space(38) + deb + Space(14) +
           pl::PreencherEsquerda(cc, 5) + cre + Space(14) + pl::PreencherEsquerda(cc, 5) +
           pl::PreencherEsquerda(valor, 16) + hist;
  };
  const std::string histC = pl::Copy("Acerto " + std::string(300, 'h') + "Ajuste", 1, 240);
  EXPECT_EQ(d.Bytes("a.txt"),
            Arquivo({linha("00001", "01101", "", "02101", "1234.50", "Pgto [DICTEXTO]folha Salario||mes"),
                     linha("00002", "04401", "10", "03301", "-100.25", histC),
                     linha("00003", "04401", "20", "03301", "-50.25", histC)}));
  EXPECT_EQ(Linhas(d.Bytes("a.txt"))[1].size(), 132u + 240u);

  EXPECT_EQ(GerarMontado(27), Arquivo({"5,,07032024,1101,2101,1234.50,12,\"Salario||mes\"",
                                       "2,,07032024,4401,3301,-100.25,7,\"Ajuste\",10",
                                       "2,,07032024,4401,3301,-50.25,7,\"Ajuste\",20"}));
  TContabiliza m;
  m.AddOrUpdate(Lcto("C1", -8.5, 10, 20, 3, 4, ""));
  Gerador gm;
  gm(d, 27, "m.txt", m);
  EXPECT_EQ(d.Bytes("m.txt"), "3,,07032024,20,10,-8.50,4,\"\"\r\n");

  const std::string fim = "0000000005" + Space(25) + "07032024" + pl::PreencherEsquerda("00.0000", 18);
  const std::string rm = GerarMontado(32);
  EXPECT_EQ(rm, pl::Utf8ToCp1252(
                    "00000107032024" + Z(8) + Pad("1101", 20) + Pad("2101", 20) + Space(20) +
                    pl::PreencherEsquerda("1234.50", 18) + pl::PreencherEsquerda("12", 8) +
                    Pad("Salário\r\nmês", 250) + fim + "\r\n" + "00000107032024" + Z(8) + Pad("3301", 20) +
                    Pad("4401", 20) + Space(20) + pl::PreencherEsquerda("-150.50", 18) +
                    pl::PreencherEsquerda("7", 8) + Pad("Ajuste", 250) + "0000000002" + Space(25) + "07032024" +
                    pl::PreencherEsquerda("00.0000", 18) + Pad("10", 20) + pl::PreencherEsquerda("100.25", 18) +
                    Pad("20", 20) + pl::PreencherEsquerda("-50.25", 18) + "\r\n"));
  TContabiliza r;
  r.AddOrUpdate(Lcto("C1", 100, 1, 2, 1, 1, ""));
  Ger(r, 0, 1, 5, 60);
  Ger(r, 0, -1, 6, 40);
  gm(d, 32, "r.txt", r);
  const auto l = Linhas(d.Bytes("r.txt"));
  EXPECT_EQ(l[0].size(), 419u + 2 * 38u);
  EXPECT_EQ(l[0].substr(419), Pad("5", 20) + pl::PreencherEsquerda("60.00", 18) + Pad("6", 20) +
                                  pl::PreencherEsquerda("-40.00", 18));
}

// ------------------------------------------------------------------ Morvane, Siare, DelSoft

std::string Morvane(int n, char lado, const char* cauda, const char* cabeca, const std::string& h1,
                    const char* centavos, const std::string& bloco1, const std::string& bloco2, const char* estab) {
  const std::string n6 = pl::PreencherEsquerda(std::to_string(n), 6, "0");
  return n6 + "05008" + std::string(1, lado) + "0301" + n6.substr(2) + "0000000" + cauda + "20240307" + Pad(h1, 32) +
         "0000123" + "00" + centavos + "000 " + Space(288) + pl::PreencherDireita(bloco1, 576, "0") + cabeca + "024" +
         Space(2) + "0000000" + pl::PreencherDireita(bloco2, 1206, "0") + "0" + n6 + Z(18) + estab + "0000";
}

TEST(ArquivosTextoCtb, Morvane) {
  const std::string blocoC = "0010" "00" "000000010025" "0020" "00" "000000005025";
  const std::string hA = "Pgto folha Salario||mes";
  // The C record of each entry before its D record; record numbers 1 to 4.
  EXPECT_EQ(GerarMontado(31, "123"),
            Arquivo({Morvane(1, 'C', "2101", "000", hA, "000000123450", "", "", "005"),
                     Morvane(2, 'D', "1101", "000", hA, "000000123450", "", "", "005"),
                     Morvane(3, 'C', "3301", "000", " Ajuste", "000000015050", blocoC, "", "002"),
                     Morvane(4, 'D', "4401", "000", " Ajuste", "000000015050", blocoC, "", "002")}));
  EXPECT_EQ(Linhas(GerarMontado(31, "123"))[0].size(), 2213u);
  // A six-digit debit account alone; 40 sub-entries over the two blocks;
  // the history in lines of 32.
  TContabiliza c;
  c.AddOrUpdate(Lcto("C1", 10, 123456, 0, 7, 99, std::string(40, 'k')));
  TContabiliza q;
  q.AddOrUpdate(Lcto("C2", 40, 1, 0, 7, 99, ""));
  std::string b1, b2;
  for (int j = 1; j <= 40; ++j) {
    Ger(q, 0, 1, j, 1);
    (j <= 32 ? b1 : b2) += pl::PreencherEsquerda(std::to_string(j), 4, "0") + "00" + "000000000100";
  }
  Pasta d;
  Gerador g;
  g(d, 31, "a.txt", c, "123");
  const std::string h = " " + std::string(40, 'k');
  EXPECT_EQ(d.Bytes("a.txt"), Arquivo({Morvane(1, 'D', "3456", "012", h.substr(0, 32), "000000001000", "", "", "007")
                                           .replace(96, 32, Pad(h.substr(32), 32))}));
  g(d, 31, "b.txt", q, "x");
  const auto l = Linhas(d.Bytes("b.txt"));
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].substr(384, 576), b1);
  EXPECT_EQ(l[0].substr(975, 1206), pl::PreencherDireita(b2, 1206, "0"));
  EXPECT_EQ(l[0].substr(71, 7), "0000000");  // a document that is not a number
}

TEST(ArquivosTextoCtb, Siare) {
  auto linha = [](int n, const char* estab, const char* conta, const char* cc, const char* hist, char lado,
                  const char* centavos, const std::string& complHist) {
    return "\"01922000001" + pl::PreencherEsquerda(std::to_string(n), 5, "0") + estab + Pad(conta, 10) + cc +
           "NF000000123" + "07032024" + hist + std::string(1, lado) + centavos + Pad(complHist, 300) + "\"";
  };
  // Every entry, the cancelled one too; accounts as stored; the whole-entry
  // line for a side no sub-entry wrote.
  const std::string esperado33 = pl::Utf8ToCp1252(
      linha(1, "005", "1101", "000", "012", 'D', "000000000123450", "Salário\r\nmês") + "\r\n" +
      linha(2, "005", "2101", "000", "012", 'C', "000000000123450", "Salário\r\nmês") + "\r\n" +
      linha(3, "000", "1", "030", "001", 'D', "000000000009900", "x") + "\r\n" +
      linha(4, "000", "2", "000", "001", 'C', "000000000009900", "x") + "\r\n" +
      linha(5, "002", "4401", "010", "007", 'C', "000000000010025", "Ajuste") + "\r\n" +
      linha(6, "002", "3301", "020", "007", 'D', "000000000005025", "Ajuste") + "\r\n");
  EXPECT_EQ(GerarMontado(33, "01;NF;123"), esperado33);
  // Code 45: the classification's digits, "0" without a row (no whole-entry line then).
  const auto l45 = Linhas(GerarMontado(45, "01;NF;123"));
  ASSERT_EQ(l45.size(), 5u);  // four lines, the first with its stored line break
  EXPECT_EQ(l45[0].substr(20, 10), Pad("1101", 10));
  EXPECT_EQ(l45[2].substr(20, 10), Pad("0", 10));

  struct Caso {
    const char* docto;
    const char* msg;
  };
  for (const Caso& k :
       {Caso{"01;NF", "Informe no campo 'Documento' as seguintes informações:\r\nCódigo da empresa (máximo 2 caracteres)"
                      "\r\nTipo do documento (máximo 2 caracteres)\r\nNúmero do documento (máximo 9 caracteres)\r\n"
                      "Separar cada informação por ponto-e-vírgula(;)"},
        Caso{"012;NF;1", "Código da Empresa está com tamanho 3 e não pode ter mais que 2 dígitos\r\nVerifique no manual."},
        Caso{"01;NFE;1", "O Tipo de Documento está com tamanho 3 e não pode ter mais que 2 dígitos\r\nVerifique no manual."},
        Caso{"01;NF;1234567890",
             "O Número do Documento está com tamanho 10 e não pode ter mais que 9 dígitos\r\nVerifique no manual."}}) {
    TContabiliza c;
    Montar(c);
    Pasta d;
    Gerador g;
    EXPECT_EQ(Mensagem([&] { g(d, 33, "a.txt", c, k.docto); }), k.msg);
    EXPECT_TRUE(d.Arquivos().empty());
  }
}

TEST(ArquivosTextoCtb, DelSoftValorAbsoluto) {
  auto linha = [](const char* deb, const char* ccd, const char* cre, const char* ccc, const std::string& complHist,
                  const char* valor) {
    return std::string("07032024") + deb + ccd + "00000000" + cre + ccc + "00000000" + Pad(complHist, 255) +
           pl::PreencherEsquerda(valor, 16, "0") + "EX" + pl::PreencherEsquerda("DOC", 20);
  };
  // The negative entry: accounts exchanged, amount positive and zero-filled.
  EXPECT_EQ(GerarMontado(36, "DOC"),
            Arquivo({linha("001101", "000000000", "002101", "000000000", "Salario||mes", "123450"),
                     linha("004401", "000000000", "003301", "000000010", "Ajuste", "10025"),
                     linha("004401", "000000020", "003301", "000000000", "Ajuste", "5025")}));
  EXPECT_EQ(Linhas(GerarMontado(36, "DOC"))[0].size(), 347u);
  TContabiliza c;
  c.AddOrUpdate(Lcto("C1", -0.125, 5, 6, 1, 1, ""));
  Ger(c, 0, 0, 44, -0.125);
  Pasta d;
  Gerador g;
  g(d, 36, "a.txt", c, "DOC");
  EXPECT_EQ(Linhas(d.Bytes("a.txt"))[0], linha("000006", "000000044", "000005", "000000044", "", "13"));
}

// ------------------------------------------------------------------ Tasy, SystemLayout2, CLEBrasil, KnowHow

TEST(ArquivosTextoCtb, TasySystemLayout2) {
  const std::string q = ",\"" + Space(15) + "\"";
  EXPECT_EQ(GerarMontado(37, "7"), Arquivo({"070324,91101 ,2101  ,  1234.50 ,0012" + q + " ***",
                                            "070324,94401 ,3301  ,  -150.50 ,0007" + q + " ***",
                                            "10    ,   -100.25", "20    ,    -50.25"}));
  struct Caso {
    double valor;
    std::int64_t deb, cre;
    const char* linha;
  };
  for (const Caso& k : {Caso{1, 5, 0, "070324,09    ,00    ,     1.00 ,0001"},
                        Caso{-3, 1, 2, "070324,02    ,01    ,    -3.00 ,0001"}}) {
    TContabiliza c;
    c.AddOrUpdate(Lcto("C1", k.valor, k.deb, k.cre, 1, 1, ""));
    Pasta d;
    Gerador g;
    g(d, 37, "a.txt", c, "7");
    const std::string l = Linhas(d.Bytes("a.txt"))[0];
    EXPECT_EQ(l.substr(0, 36), k.linha);
    EXPECT_EQ(l.size() > 55, k.deb == 1) << "marca";  // accounts 1 and 2 have no translation
  }
  const std::string h250a = Pad("Salario||mes", 250), h250c = Pad("Ajuste", 250);
  EXPECT_EQ(GerarMontado(38, "7"), Arquivo({Space(4) + "20240307 01101 02101 0000001234.50" + Space(3) + h250a + "000007",
                                            Space(4) + "20240307 04401 03301 0000000150.50" + Space(3) + h250c + "000007"}));
  EXPECT_EQ(Linhas(GerarMontado(38, "7"))[0].size(), 297u);
}

TEST(ArquivosTextoCtb, CLEBrasilKnowHow) {
  pl::TFormatSettingsSaver guarda;
  EXPECT_EQ(GerarMontado(40), Arquivo({"1101;;1.234,50;0,00", "2101;;0,00;1.234,50", "4401;;150,50;0,00",
                                       "3301;;0,00;150,50"}));
  pl::FormatSettings().DecimalSeparator = '.';
  pl::FormatSettings().ThousandSeparator = ',';
  EXPECT_EQ(Linhas(GerarMontado(40))[0], "1101;;1,234.50;0.00");
  // A side whose account is 0 writes no line.
  pl::FormatSettings().DecimalSeparator = ',';
  pl::FormatSettings().ThousandSeparator = '.';
  struct Lado {
    double valor;
    std::int64_t deb, cre;
    std::vector<std::string> linhas;
  };
  for (const Lado& k : {Lado{1234.56, 5, 0, {"5;;1.234,56;0,00"}}, Lado{1234.56, 0, 9, {"9;;0,00;1.234,56"}},
                        Lado{-7.5, 0, 9, {"9;;7,50;0,00"}} /* a negative entry turns its sides */,
                        Lado{3, 0, 0, {}}}) {
    SCOPED_TRACE(std::to_string(k.deb) + "/" + std::to_string(k.cre));
    TContabiliza c;
    c.AddOrUpdate(Lcto("C1", k.valor, k.deb, k.cre, 1, 1, ""));
    Pasta d;
    Gerador g;
    g(d, 40, "a.txt", c);
    const std::string conteudo = d.Bytes("a.txt");
    EXPECT_EQ(conteudo.empty() ? std::vector<std::string>{} : Linhas(conteudo), k.linhas);
  }
  auto linha = [](const char* conta, char lado, const char* cents, const char* hist, const std::string& complHist) {
    return Z(14) + " " + conta + " " + Z(14) + " 00000 20240307 " + std::string(1, lado) + " " +
           pl::PreencherEsquerda(cents, 15, "0") + " 00000 0000 " + hist + " 00 " + Pad(complHist, 50) + " M " +
           Z(14) + " 00000000 00000000 00000000 00000000 000000";
  };
  EXPECT_EQ(GerarMontado(41), Arquivo({linha("01101", '1', "123450", "012", "Salario||mes"),
                                       linha("02101", '2', "123450", "012", "Salario||mes"),
                                       linha("04401", '1', "15050", "007", "Ajuste"),
                                       linha("03301", '2', "15050", "007", "Ajuste")}));
  EXPECT_EQ(Linhas(GerarMontado(41))[0].size(), 197u);
  TContabiliza c;
  c.AddOrUpdate(Lcto("C1", 1234.56, 0, 9, 1, 1, ""));
  Pasta d;
  Gerador g;
  g(d, 41, "a.txt", c);
  EXPECT_EQ(Linhas(d.Bytes("a.txt")), std::vector<std::string>{linha("00009", '2', "123456", "001", "")});
}

// ------------------------------------------------------------------ EBS, DataSulCalvetti, Brelvan

TEST(ArquivosTextoCtb, EBS) {
  auto entrada = [](const char* deb, const char* cre, const char* hist, const char* cents, const char* filial,
                    const char* n) {
    return std::string("L07032024") + deb + cre + hist + Space(25) + cents + filial + Space(28) + n + Space(91) +
           "000000" + Space(3);
  };
  auto hist = [](const std::string& t, const char* n) { return "H" + Pad(t, 50) + Space(44) + n; };
  // The total takes every positive value, the cancelled entry's too.
  EXPECT_EQ(GerarMontado(42, "1"),
            Arquivo({"CM07032024000000000133350" + Pad("Folha Pgto mes mar", 20) + "FPG" + Space(47) + "00001",
                     entrada("001101", "002101", "012", "000000000123450", "015", "00002"),
                     hist("Salario||mes", "00003"),
                     entrada("004401", "003301", "007", "000000000015050", "000", "00004"), hist("Ajuste", "00005")}));
  EXPECT_EQ(Linhas(GerarMontado(42, "1"))[1].size(), 200u);
  TContabiliza c;
  c.AddOrUpdate(Lcto("C1", 100, 1, 2, 5, 1, std::string(170, 'y')));
  c.AddOrUpdate(Lcto("C2", 30, 1, 2, 5, 1, ""));
  c.SetChave(1, "Continua");
  c.AddOrUpdate(Lcto("C3", -20, 1, 2, 5, 1, ""));
  Pasta d;
  Gerador g;
  g(d, 42, "a.txt", c, "x;Descrição da folha longa");
  const auto l = Linhas(d.Bytes("a.txt"));
  ASSERT_EQ(l.size(), 6u);
  EXPECT_EQ(l[0].substr(10, 15), "000000000013000");
  EXPECT_EQ(pl::Copy(l[0], 26, 21), "Descrição da folha lF");  // the description cut to 20
  EXPECT_EQ(l[1].substr(49, 15), "000000000010000");
  EXPECT_EQ(l[2], hist(std::string(50, 'y'), "00003"));
  EXPECT_EQ(l[4], hist(std::string(50, 'y'), "00005"));
  EXPECT_EQ(l[5].substr(0, 21), "L07032024000002000001");  // -20: the accounts exchanged
  EXPECT_EQ(l[5].substr(49, 15), "000000000002000");
  TContabiliza vazio;
  g(d, 42, "b.txt", vazio, "1");
  EXPECT_EQ(Linhas(d.Bytes("b.txt")), std::vector<std::string>{"CM07032024" + Z(15) + Pad("Folha Pgto mes mar", 20) +
                                                               "FPG" + Space(47) + "00001"});
}

TEST(ArquivosTextoCtb, DataSulCalvettiBrelvan) {
  pl::TFormatSettingsSaver guarda;
  auto linha = [](const char* n, const char* lado, const char* cc, const char* conta, const char* complHist,
                  const char* valor) {
    return std::string("FGL1  ") + Space(9) + Pad("FOLHA DE PAGAMENTO", 40) + "07032024" + "       1" + "07032024" +
           "FISCAL  NAO" + pl::PreencherEsquerda(n, 5) + "CALVETTI" + lado + "101CO CALVETTI" + Pad(cc, 11) +
           pl::PreencherEsquerda(conta, 8) + Pad(complHist, 60) + "REAL    " + pl::PreencherEsquerda(valor, 14) +
           pl::PreencherEsquerda("0,00", 11) + "REAL    " + pl::PreencherEsquerda(valor, 14) +
           pl::PreencherEsquerda("0,00", 12) + Space(23);
  };
  EXPECT_EQ(GerarMontado(43), Arquivo({linha("1", "DB", "", "1101", "SALARIO||MES", "1234,50"),
                                       linha("2", "CR", "", "2101", "SALARIO||MES", "1234,50"),
                                       linha("3", "CR", "10", "4401", "AJUSTE", "-100,25"),
                                       linha("4", "DB", "20", "4401", "AJUSTE", "-50,25")}));
  EXPECT_EQ(Linhas(GerarMontado(43))[0].size(), 288u);

  auto cab = [](const char* filial, const char* lote) {
    return std::string("1CTB01") + filial + lote + "07032024" + Pad("FOLHA", 20);
  };
  auto det = [](const char* conta, const char* hist, const char* valor, char tipo) {
    return std::string(10, '0') + conta + "00050000" + hist + valor + std::string(1, tipo) + Pad("03/2024", 261);
  };
  pl::FormatSettings().DecimalSeparator = ',';
  EXPECT_EQ(GerarMontado(44, "  "), Arquivo({cab("0002", "00006"), det("4401", "0007", "000000150.50", 'D'),
                                             det("3301", "0007", "000000150.50", 'C'), cab("0005", "00006"),
                                             det("1101", "0012", "000001234.50", 'D'),
                                             det("2101", "0012", "000001234.50", 'C')}));
  EXPECT_EQ(Linhas(GerarMontado(44, "12345678"))[0].substr(10, 5), "12345");
  EXPECT_EQ(Linhas(GerarMontado(44, "12"))[0].substr(10, 5), "00012");
  TContabiliza vazio;
  Pasta d;
  Gerador g;
  g(d, 44, "a.txt", vazio);
  EXPECT_EQ(d.Bytes("a.txt"), "");
}

// The later layouts refuse values too wide for their fields as well.
TEST(ArquivosTextoCtb, ValorLargoDemaisRecusadoOutrosSistemas) {
  struct Caso {
    int tipo;
    std::function<void(TContabilizaLctCtb&)> mudar;
    const char* campo;
  };
  const std::vector<Caso> casos{
      {22, [](auto& e) { e.CodigoHist = 1000; }, "histórico"},
      {21, [](auto& e) { e.ContaDebito = 123456; }, "conta"},
      {24, [](auto& e) { e.CodigoEstab = 1000; }, "estabelecimento"},
      {25, [](auto& e) { e.CodigoHist = 12345; }, "histórico"},
      {26, [](auto& e) { e.ContaCredito = 123456; }, "conta crédito"},
      {32, [](auto& e) { e.CodigoHist = 123456789; }, "histórico"},
      {31, [](auto& e) { e.ContaDebito = 123456789; }, "conta"},
      {33, [](auto& e) { e.CodigoHist = 1000; }, "histórico"},
      {36, [](auto& e) { e.ContaCredito = 1234567; }, "conta crédito"},
      {37, [](auto& e) { e.CodigoHist = 12345; }, "histórico"},
      {38, [](auto& e) { e.ContaDebito = 123456; }, "conta débito"},
      {41, [](auto& e) { e.ContaDebito = 123456; }, "conta"},
      {42, [](auto& e) { e.ContaCredito = 1234567; }, "conta crédito"},
      {43, [](auto& e) { e.ContaDebito = 123456789; }, "conta"},
      {44, [](auto& e) { e.ContaDebito = 12345; }, "conta"},
  };
  for (const Caso& k : casos) {
    TContabiliza c;
    c.AddOrUpdate(Lcto("C0001", 10, 1101, 2101, 1, 1, ""));
    Ger(c, 0, 1, 1, 10);
    auto e = Lcto("C0002", 10, 1101, 2101, 1, 1, "");
    k.mudar(e);
    c.AddOrUpdate(e);
    Ger(c, 1, 1, 1, 10);
    Pasta d;
    Gerador g;
    const std::string m = Mensagem([&] { g(d, k.tipo, "a.txt", c, k.tipo == 33 ? "01;NF;1" : "1"); });
    EXPECT_NE(m.find(", campo " + std::string(k.campo) + ", lançamento C0002 ("), std::string::npos) << k.tipo << m;
    EXPECT_TRUE(d.Arquivos().empty()) << k.tipo;
  }
}

}  // namespace
