// The accounting file generator base and the Lindar, Quoral and QXN layouts.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "wagebase/accounting/files/GeradoresArqCtb.h"
#include "wagebase/accounting/files/nMoxArquivosLindarQuoralQXN.h"

namespace {

namespace fs = std::filesystem;

// The unnamed namespace gives each test file its own type, so this one does not clash at link time
// with the folder helper of the same name in the workbook tests.
struct Pasta {
  fs::path p;
  Pasta() {
    // mkdtemp overwrites the six X with the name it picked, hence a writable string handed over
    // through data().
    std::string t = (fs::temp_directory_path() / "ctbarqXXXXXX").string();
    p = mkdtemp(t.data());
  }
  ~Pasta() { fs::remove_all(p); }
  std::string Ler(const std::string& nome) const {
    std::ifstream f(p / nome, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

// Splits on CR LF and marks text left over at the end, so a last line without its terminator fails
// the comparison. A lone LF does not split: it stays inside its line, where the length or text
// check meets it.
std::vector<std::string> Linhas(const std::string& arquivo) {
  std::vector<std::string> r;
  std::size_t ini = 0;
  while (ini < arquivo.size()) {
    auto fim = arquivo.find("\r\n", ini);
    if (fim == std::string::npos) {
      r.push_back(arquivo.substr(ini) + "<sem CR LF>");
      break;
    }
    r.push_back(arquivo.substr(ini, fim - ini));
    ini = fim + 2;
  }
  return r;
}

// History code 12 is one that Historicos knows. The accent and the CR LF of the complement come
// out as SALARIO||MES in the three layouts.
TContabilizaLctCtb Lcto(const std::string& chave, double valor, std::int64_t deb, std::int64_t cre) {
  TContabilizaLctCtb e;
  e.Chave = chave;
  e.ValorLcto = valor;
  e.ContaDebito = deb;
  e.ContaCredito = cre;
  e.CodigoEstab = 3;
  e.CodigoHist = 12;
  e.ComplHist = "Salário\r\nmês";
  return e;
}

void Ger(TContabiliza& c, int i, int natur, double cc, double valor) {
  auto& e = c.GetLctCtb(i);
  int j = e.AddOrUpdate(natur, "", cc, valor, false, false, false);
  e.GetLctGer(j).TipoConta = natur == 1 ? tcDebito : tcCredito;
}

// The generators drop the [dictexto] marker and keep the closing space, so code 12 followed by the
// complement reads "Folha de SALARIO||MES".
std::vector<std::pair<int, std::string>> Historicos() { return {{12, "Folha [dictexto]de "}, {13, "Outro"}}; }

const pl::TDateTime kData = pl::EncodeDate(2026, 3, 31);

// Fixture: entry 0 plain, entry 1 "Continua" with a sub-entry, entry 2
// negative with two sub-entries (debit 700, credit -300).
void Montar(TContabiliza& c) {
  c.AddOrUpdate(Lcto("A", 1234.56, 1101, 2202));
  c.AddOrUpdate(Lcto("B", 50, 1, 2));
  Ger(c, 1, 1, 9, 50);
  // The key changes after the share was added, so the tests also show that a cancelled entry
  // suppresses its sub-entry.
  c.SetChave(1, "Continua");
  c.AddOrUpdate(Lcto("C", -1000, 3303, 0));
  Ger(c, 2, 1, 77, 700);
  Ger(c, 2, -1, 88, -300);
}

// Takes a layout from construction to the finished file and returns its bytes. The history reader
// goes in before Executar because Quoral and QXN write the description into their lines. The name
// is copied out before the generator is destroyed.
template <class G>
std::string Gerar(TContabiliza& c, const Pasta& d, std::string* nome = nullptr) {
  G g(&c, kData, 45, d.p.string());
  g.SetLeitorHistoricoCtb(Historicos);
  g.Executar();
  if (nome) *nome = g.FileName();
  return d.Ler(g.FileName());
}

TEST(ArquivosContabeis, ContainerVazioRecusadoSemArquivo) {
  Pasta d;
  TContabiliza vazio;
  try {
    // The constructor itself has to throw; reaching FAIL means it accepted an empty container.
    TnMoxArquivoLindar g(&vazio, kData, 1, d.p.string());
    FAIL();
  } catch (const pl::Exception& e) {
    EXPECT_STREQ(e.what(), "Não há dados a gerar!");
  }
  // A null container is refused like an empty one, and the folder check that follows shows that
  // neither attempt left a file behind.
  EXPECT_THROW(TnMoxArquivoQXN(nullptr, kData, 1, d.p.string()), pl::Exception);
  EXPECT_TRUE(fs::is_empty(d.p));
}

// Lindar: the entry line and its sub-entry lines numbered 1, 2, 3 under one
// entry number; "Continua" gives nothing; negative value swaps accounts.
TEST(ArquivosContabeis, Lindar) {
  Pasta d;
  TContabiliza c;
  Montar(c);
  std::string nome;
  auto l = Linhas(Gerar<TnMoxArquivoLindar>(c, d, &nome));
  EXPECT_EQ(nome, "Lindar_03_2026.txt");
  // One line for A, then the entry line of C and its two shares; B gives none although it has a
  // share.
  ASSERT_EQ(l.size(), 4u);
  for (auto& s : l) EXPECT_EQ(s.size(), 230u) << s;
  // First and last column are counted from 1 and both included: campo(s, 2, 7) is substr(1, 6).
  auto campo = [](const std::string& s, int de, int ate) { return s.substr(de - 1, ate - de + 1); };
  const std::string& e0 = l[0];
  EXPECT_EQ(campo(e0, 1, 1), "1");
  EXPECT_EQ(campo(e0, 2, 7), "45    ");
  EXPECT_EQ(campo(e0, 8, 13), "3     ");
  EXPECT_EQ(campo(e0, 14, 21), "20260331");
  EXPECT_EQ(campo(e0, 22, 29), "       1");
  EXPECT_EQ(campo(e0, 30, 33), "   1");
  EXPECT_EQ(campo(e0, 34, 39), "41116 ");
  EXPECT_EQ(campo(e0, 40, 54), "1101           ");
  EXPECT_EQ(campo(e0, 55, 69), "2202           ");
  // Cents without a separator, zero-filled to 14 columns: 1234.56 becomes eight zeros and 123456.
  EXPECT_EQ(campo(e0, 70, 83), "00000000123456");
  EXPECT_EQ(campo(e0, 84, 183), std::string("SALARIO||MES") + std::string(88, ' '));
  EXPECT_EQ(campo(e0, 184, 187), "12  ");
  EXPECT_EQ(campo(e0, 188, 212), "Vlr. referente           ");
  EXPECT_EQ(campo(e0, 213, 218), "      ");
  EXPECT_EQ(campo(e0, 219, 224), "FP    ");
  EXPECT_EQ(campo(e0, 225, 230), "032026");
  // Entry C (the "Continua" one used no number): accounts swapped.
  EXPECT_EQ(campo(l[1], 22, 33), "       2   1");
  // Entry C has -1000 on debit account 3303. The exchange leaves the debit columns blank, puts
  // 3303 on the credit side and makes the value positive.
  EXPECT_EQ(campo(l[1], 40, 69), std::string(15, ' ') + "3303           ");
  EXPECT_EQ(campo(l[1], 70, 83), "00000000100000");
  const std::string& g1 = l[2];
  EXPECT_EQ(campo(g1, 1, 1), "2");
  EXPECT_EQ(campo(g1, 22, 33), "       2   2");
  EXPECT_EQ(campo(g1, 40, 69), campo(l[1], 40, 69));
  EXPECT_EQ(campo(g1, 70, 83), "00000000070000");
  // Share lines repeat the accounts of their entry but leave the history text and code blank,
  // columns 84 to 187.
  EXPECT_EQ(campo(g1, 84, 187), std::string(104, ' '));
  EXPECT_EQ(campo(g1, 213, 218), "77    ");
  EXPECT_EQ(campo(l[3], 22, 33), "       2   3");
  EXPECT_EQ(campo(l[3], 213, 218), "88    ");
  // The sub-entry value keeps its sign, ahead of the zeros.
  EXPECT_EQ(campo(l[3], 70, 83), "-0000000030000");
}

// Quoral: single line per entry or per sub-entry; a skipped entry uses up
// its number; fields unpadded between the separators.
TEST(ArquivosContabeis, Quoral) {
  Pasta d;
  TContabiliza c;
  Montar(c);
  std::string nome;
  std::string arq = Gerar<TnMoxArquivoQuoral>(c, d, &nome);
  EXPECT_EQ(nome, "Quoral_03_2026.txt");
  auto l = Linhas(arq);
  ASSERT_EQ(l.size(), 3u);
  // The two bars inside the history are the converted CR LF and equal the separator, so splitting
  // this line on bars would find two fields too many.
  EXPECT_EQ(l[0], "0|31032026|1|1101||2202||123456||Folha de SALARIO||MES||||");
  EXPECT_EQ(l[1], "0|31032026|3|||3303||70000||Folha de SALARIO||MES|77|||");
  // A credit sub-entry of negative value turns to the debit side.
  EXPECT_EQ(l[2], "0|31032026|3|||3303||30000||Folha de SALARIO||MES|88|||");
}

// QXN: fixed width, 163 a line, single-line rule.
TEST(ArquivosContabeis, QXN) {
  Pasta d;
  TContabiliza c;
  Montar(c);
  std::string nome;
  auto l = Linhas(Gerar<TnMoxArquivoQXN>(c, d, &nome));
  EXPECT_EQ(nome, "QXN_03_2026.txt");
  ASSERT_EQ(l.size(), 3u);
  for (auto& s : l) EXPECT_EQ(s.size(), 163u) << s;
  // h must not be longer than 90: the subtraction is unsigned and would wrap to a huge count.
  auto hist = [](std::string h) { return h + std::string(90 - h.size(), ' '); };
  // The widths add up to 163: date 8, two accounts of 20, history 90, value 16, cost centre 9.
  EXPECT_EQ(l[0], "31032026" + std::string(16, ' ') + "1101" + std::string(16, ' ') + "2202" +
                      hist("Folha de SALARIO||MES") + std::string(9, ' ') + "1234,56" + std::string(9, ' '));
  EXPECT_EQ(l[1], "31032026" + std::string(20, ' ') + std::string(16, ' ') + "3303" +
                      hist("Folha de SALARIO||MES") + std::string(10, ' ') + "700,00" + std::string(7, ' ') + "77");
  // Offset 138 is 8 + 20 + 20 + 90, where the value starts. The share of -300 appears without its
  // sign.
  EXPECT_EQ(l[2].substr(138), std::string(10, ' ') + "300,00" + std::string(7, ' ') + "88");
}

// A layout writing one line per side (two-record mode, side rule): the
// passes record side, accounts and values of each line.
class LadoAfinal : public TnGeneratorArqBase {
 public:
  // Inicializar is called from this constructor: while the base one runs, virtual calls do not yet
  // reach the overrides below.
  LadoAfinal(TContabiliza* c, const std::string& pasta) : TnGeneratorArqBase(c, kData, 1, pasta) { Inicializar(); }
  std::string Historico(int codigo) { return PegarHistoricoCtb(codigo); }

 protected:
  void CriarFieldsLctoCtb(pl::TRecord* rec) override { rec->CreateFieldToString("X", -1, '\0'); }
  void CriarFieldsLctoGer(pl::TRecord* rec) override { rec->CreateFieldToString("X", -1, '\0'); }
  void ProcessaRecordLctoCtb(pl::TFilerFile*, pl::TRecord* rec, bool& skip) override {
    // The side rule runs first because it may set skip, and a skipped record must not be filled.
    RegraLadoLctoCtb(rec, skip);
    // An apportioned side gets no entry line: the debit pass of C yields only its two G lines.
    if (!skip && rec->Gravar())
      rec->GetFields()[0]->SetAsString("C" + std::to_string(GetContaAtual()) + " " + TextoConta(ContaDebito) + "/" +
                                       TextoConta(ContaCredito) + " " + TextoInteiro(ValorLctoDeb) + "/" +
                                       TextoInteiro(ValorLctoCre));
  }
  // GetContaAtual is 0 in the debit pass and 1 in the credit pass. The amounts here are those of
  // the share, 12/0 and 18/0, not the 30 of the entry.
  void ProcessaRecordLctoGer(pl::TFilerFile*, pl::TRecord* rec, bool& skip) override {
    RegraLadoLctoGer(rec, skip);
    if (!skip)
      rec->GetFields()[0]->SetAsString("G" + std::to_string(GetContaAtual()) + " " + TextoInteiro(FLctoGer->CodigoCentroCusto) +
                                       " " + TextoInteiro(ValorLctoDeb) + "/" + TextoInteiro(ValorLctoCre));
  }
};

TEST(ArquivosContabeis, DuasPassagensPorLancamentoUmaPorLado) {
  Pasta d;
  TContabiliza c;
  c.AddOrUpdate(Lcto("A", -10, 11, 22));     // swapped: debit 22, credit 11
  c.AddOrUpdate(Lcto("B", 20, 33, 0));        // no credit account: one line
  c.AddOrUpdate(Lcto("C", 30, 44, 55));       // debit side apportioned
  Ger(c, 2, 1, 7, 12);
  Ger(c, 2, 1, 8, 18);
  c.AddOrUpdate(Lcto("D", 40, 66, 77));       // cancelled
  c.SetChave(3, "Continua");
  LadoAfinal g(&c, d.p.string());
  g.SetLeitorHistoricoCtb(Historicos);
  g.Executar();
  auto l = Linhas(d.Ler(g.FileName()));
  // Both passes of an entry come before the next entry. C splits its 30 into 12 and 18 on the
  // debit side but keeps it whole on the credit side.
  EXPECT_EQ(l, (std::vector<std::string>{"C0 22/11 10/10", "C1 22/11 10/10", "C0 33/ 20/0", "G0 7 12/0",
                                          "G0 8 18/0", "C1 44/55 30/30"}));
  EXPECT_EQ(g.FileName(), "LctoCtb_03_2026.txt");
  EXPECT_EQ(g.Historico(12), "Folha de ");
  // An unknown code gives an empty description, not an exception.
  EXPECT_EQ(g.Historico(14), "");
}

TEST(ArquivosContabeis, GeradorPorCodigo) {
  Pasta d;
  TContabiliza c;
  Montar(c);
  const std::pair<int, const char*> casos[] = {{47, "Lindar_03_2026.txt"}, {48, "Quoral_03_2026.txt"}, {49, "QXN_03_2026.txt"}};
  TParamArqCtb p;
  p.DataLcto = kData;
  p.CodigoEmpresa = 1;
  p.PastaEmpresa = d.p.string();
  for (auto& [codigo, nome] : casos) {
    auto g = CriarGeradorArqTxtCtb(codigo, &c, p);
    ASSERT_TRUE(g) << codigo;
    // The name is settled at construction, so it can be compared without running the generator.
    EXPECT_EQ(g->FileName(), nome);
  }
  EXPECT_FALSE(CriarGeradorArqTxtCtb(66, &c, p));
}

// Every line of an entry paid on its own date (the bank and cash lines, paid
// on 04/07) carries that date, not the run's (30/06): read back in the
// date forms the layouts write, the payment date is in the file and the
// run's date is not on the entry's lines.
TEST(ArquivosContabeis, LinhasDatadasPeloPagamento) {
  const pl::TDateTime execucao = pl::EncodeDate(2025, 6, 30), pagamento = pl::EncodeDate(2025, 7, 4);
  // Date formats differ between layouts, so the test searches for a date in eight spellings
  // instead of parsing the files.
  auto formas = [](pl::TDateTime d) {
    std::vector<std::string> r;
    for (const char* f :
         {"yyyymmdd", "ddmmyyyy", "dd/mm/yyyy", "yyyy-mm-dd", "dd.mm.yyyy", "ddmmyy", "dd/mm/yy", "yymmdd"})
      r.push_back(pl::FormatDateTime(f, d));
    return r;
  };
  // Each code gets a fresh folder and container, and SCOPED_TRACE adds the code to failure
  // messages. A failed ASSERT leaves the whole test, so later codes are then not tried.
  for (int codigo : {47, 48, 49, 51, 52, 54, 55, 56, 57, 58, 59, 60, 65, 68}) {
    SCOPED_TRACE(codigo);
    Pasta d;
    TContabiliza c;
    auto e = Lcto("A", 1234.56, 1101, 2202);
    e.DataLcto = pagamento;
    c.AddOrUpdate(e);
    Ger(c, 0, 1, 9, 1234.56);
    TParamArqCtb p;
    p.DataLcto = execucao;
    p.CodigoEmpresa = 1;
    // Both settings point to the same folder, so the search below finds a file written under
    // either.
    p.PastaEmpresa = p.PastaGeral = d.p.string();
    p.NumeroDocto = "1";
    // Code 68 is written by a free function in one call, with no generator object on which to set
    // a history reader.
    if (codigo == 68) {
      GerarArquivoLeiauteGerador(codigo, &c, p);
    } else {
      auto g = CriarGeradorArqTxtCtb(codigo, &c, p);
      ASSERT_TRUE(g);
      g->SetLeitorHistoricoCtb(Historicos);
      g->Executar();
    }
    std::string bytes;
    // Joins the files found at any depth into one text, so the check does not depend on a layout's
    // file names.
    for (const auto& f : fs::recursive_directory_iterator(d.p))
      if (f.is_regular_file()) bytes += d.Ler(fs::relative(f.path(), d.p).string());
    // Empty output would satisfy the absence check below by itself.
    ASSERT_FALSE(bytes.empty());
    bool comPagamento = false;
    for (const std::string& f : formas(pagamento)) comPagamento |= bytes.find(f) != std::string::npos;
    EXPECT_TRUE(comPagamento) << bytes;
    // This covers the whole output, so a heading line with the run date would fail too.
    for (const std::string& f : formas(execucao)) EXPECT_EQ(bytes.find(f), std::string::npos) << f << "\n" << bytes;
  }
}

}  // namespace
