// Banrisul salary credit files, 240 and 128 positions, against golden files
// written from the layout tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Cp1252.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/banklayouts/nmoxOExportBanrisul.h"
#include "wagebase/banklayouts/nmoxOExportBanrisul240.h"
#include "LeiautesLinhas.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<TArqSal> Dados() {
  auto d = std::make_unique<TArqSal>();
  d->CodigoBanco = 41;
  d->NumeroContrato = "12345678";
  d->NomeEmpresa = "EMPRESA DEMONSTRACAO LTDA";
  d->AgenciaEmpresa = 1234;
  d->CodigoConta = "98765";
  d->DataGerac = pl::EncodeDate(2026, 3, 4);
  d->NumeroSeqArq = 7;
  d->TipoInscr = 2;
  d->InscrFederal = "12345678000195";
  d->TotalLinhas = 2;
  return d;
}

TRegE& Favorecido(TArqSal& d, const std::string& chave, int tipoConta, double valor,
                  const std::string& origem) {
  TRegE& r = d.GetRegE(d.AddRegE());
  r.ChaveFavorecido = chave;
  r.Tipo = chave.substr(0, 1);
  r.Codigo = std::stoi(chave.substr(1));
  r.CodigoBanco = 41;
  r.NumeroAgencia = 1234;
  r.NumeroConta = "11111";
  r.DigitoConta = "2";
  r.TipoConta = tipoConta;
  r.Nome = "FAVORECIDO " + chave;
  r.CpfFunc = 12345678909;
  r.DataPgto = pl::EncodeDate(2026, 3, 5);
  r.ValorEvento = valor;
  r.Origem = origem;
  d.TotalLinhas = d.TotalRegE() + 2;
  d.ValorTotal += valor;
  return r;
}

// Account types 1, 2, 1: an employee paid from the calculation, one paid
// from a vacation receipt, a beneficiary in another bank and a termination.
// Amounts with a third decimal show the half-to-even cents.
std::unique_ptr<TArqSal> DadosGolden(bool conta128) {
  auto d = Dados();
  TRegE& a = Favorecido(*d, "F000123", 1, 1000.125, "C");
  a.Nome = "JOSÉ DA SILVA";
  TRegE& b = Favorecido(*d, "F000456", 2, 2000.125, "F");
  b.Nome = "MARIA OLIVEIRA";
  b.NumeroConta = conta128 ? " 2222-2 " : "22222";
  b.DigitoConta = "";
  b.CpfFunc = 98765432100;
  TRegE& c = Favorecido(*d, "P000123", 1, 500.00, "X");
  c.CodigoBanco = 1;
  c.Nome = "ANA SOUZA";
  c.NumeroAgencia = 4321;
  c.NumeroConta = "333333";
  c.DigitoConta = "9";
  c.CpfFunc = 11122233344;
  TRegE& e = Favorecido(*d, "F000789", 1, 300.10, "R");
  e.Nome = "PEDRO ALVES";
  e.NumeroConta = "44444";
  e.DigitoConta = "4";
  e.CpfFunc = 55566677788;
  return d;
}

using leiautes_teste::Campo;
using leiautes_teste::Linhas;

struct CampoEsperado {
  int Linha, De, Ate;
  const char* Texto;
};

// Fields by position of each record type of the golden files.
const CampoEsperado kCampos240[] = {
    {0, 1, 8, "04100000"},
    {0, 18, 32, "212345678000195"},
    {0, 33, 52, "12345678            "},
    {0, 53, 61, "012340000"},
    {0, 62, 72, "0000098765 "},
    {0, 103, 111, "BANRISUL "},
    {0, 143, 171, "10403202601010100000703000000"},
    {1, 1, 17, "04100011C3001030 "},
    {1, 33, 52, "12345               "},
    {1, 53, 72, "0123400000000098765 "},
    {2, 1, 20, "0410001300001A000010"},
    {2, 21, 43, "04101234 0000000111112 "},
    {2, 44, 73, "JOSE DA SILVA                 "},
    {2, 74, 93, "000123F000123  00004"},
    {2, 94, 134, "05032026BRL000000000000000000000000100012"},
    {2, 155, 177, "05032026000000000100012"},
    {2, 203, 217, "100012345678909"},
    {2, 230, 230, "0"},
    {3, 1, 41, "04100015         000003000000000000100012"},
    {3, 42, 59, "000000000000000000"},
    {4, 12, 13, "05"},
    {5, 42, 42, "0"},
    {7, 4, 7, "0003"},
    {8, 21, 23, "001"},
    {9, 9, 13, "00002"},
    {10, 18, 41, "000004000000000000080010"},
    {11, 1, 35, "04199999         000003000012000000"},
};

const CampoEsperado kCampos128[] = {
    {0, 1, 7, "BLV000 "},
    {1, 1, 15, "012340000011111"},
    {1, 16, 50, "JOSE DA SILVA                      "},
    {1, 76, 90, "000000000100012"},
    {1, 91, 115, "F000123                  "},
    {2, 6, 15, "00002222-2"},  // trimmed before filling; the hyphen stays
    {5, 1, 22, "BLV999000000000380034 "},
};

class LeiautesBanrisul : public ::testing::Test {
 protected:
  void SetUp() override {
    char modelo[] = "/tmp/banrisul.XXXXXX";
    pasta_ = ::mkdtemp(modelo);
    pl::SetModoTeste(true);
    pl::SetDataHoraFixa(pl::EncodeDateTime(2026, 3, 4, 10, 20, 30));
  }
  void TearDown() override {
    pl::SetDataHoraFixa(0);
    pl::RestaurarModosPadrao();
    fs::remove_all(pasta_);
  }
  void Configurar(TmoxOExportBanrisulBase& e) {
    e.PastaArq = pasta_;
    e.CodigoEmpresa = 12;
    e.CodigoEstab = 1;
    e.DataInicial = pl::EncodeDate(2026, 3, 1);
  }
  std::string B240(const TArqSal& d) {
    b240_ = std::make_unique<TmoxOExportBanrisul240>();
    Configurar(*b240_);
    return b240_->GravarArquivo(d);
  }
  std::string B128(const TArqSal& d) {
    b128_ = std::make_unique<TmoxOExportBanrisul>();
    Configurar(*b128_);
    return b128_->GravarArquivo(d);
  }
  int ArquivosNaPasta() const {
    return static_cast<int>(std::distance(fs::directory_iterator(pasta_), fs::directory_iterator()));
  }
  static std::string Golden(const char* nome) {
    return pl::LerArquivo(std::string(FOLHA_FIXTURES) + "/leiautes/" + nome);
  }

  std::string pasta_;
  std::unique_ptr<TmoxOExportBanrisul240> b240_;
  std::unique_ptr<TmoxOExportBanrisul> b128_;
};

TEST_F(LeiautesBanrisul, Banrisul240IgualAoGoldenCampoACampo) {
  auto d = DadosGolden(false);
  const std::string nome = B240(*d);
  EXPECT_EQ(nome, pasta_ + "/BANRISUL2400012.0001");
  const std::string bytes = pl::LerArquivo(nome);
  EXPECT_EQ(bytes, Golden("Banrisul240.golden"));
  ASSERT_EQ(bytes.size() % 242, 0u);
  const std::vector<std::string> l = Linhas(bytes);
  // header, [H A T] type 1, [H A T] type 2, [H A A T] type 1 again, trailer
  ASSERT_EQ(l.size(), 12u);
  for (const CampoEsperado& c : kCampos240)
    EXPECT_EQ(Campo(l[static_cast<std::size_t>(c.Linha)], c.De, c.Ate), pl::Utf8ToCp1252(c.Texto))
        << "linha " << c.Linha << ", posições " << c.De << " a " << c.Ate;
  const std::string texto = b240_->GetGerenteAviso().ParaTexto();
  EXPECT_NE(texto.find("Arquivo gerado com sucesso"), std::string::npos) << texto;
  EXPECT_NE(texto.find(nome), std::string::npos) << texto;
}

TEST_F(LeiautesBanrisul, Banrisul128IgualAoGoldenComMarcaDeFim) {
  auto d = DadosGolden(true);
  const std::string nome = B128(*d);
  EXPECT_EQ(nome, pasta_ + "/BANRISUL0012.0001");
  const std::string bytes = pl::LerArquivo(nome);
  EXPECT_EQ(bytes, Golden("Banrisul128.golden"));
  ASSERT_EQ(bytes.size(), 6u * 130 + 1);
  EXPECT_EQ(bytes.substr(bytes.size() - 3), "\r\n\x1A");
  const std::vector<std::string> l = Linhas(bytes);
  ASSERT_EQ(l.size(), 7u);
  EXPECT_EQ(l[6], "\x1A");
  for (const CampoEsperado& c : kCampos128)
    EXPECT_EQ(Campo(l[static_cast<std::size_t>(c.Linha)], c.De, c.Ate), pl::Utf8ToCp1252(c.Texto))
        << "linha " << c.Linha << ", posições " << c.De << " a " << c.Ate;
}

TEST_F(LeiautesBanrisul, TotaisSaoASomaDosCentavosEscritos) {
  // 0.125 is written as 12 cents twice: the totals carry 24, not the 25
  // cents of the summed amount.
  auto d = Dados();
  Favorecido(*d, "F000001", 1, 0.125, "C");
  Favorecido(*d, "F000002", 1, 0.125, "C");
  const std::vector<std::string> l240 = Linhas(pl::LerArquivo(B240(*d)));
  ASSERT_EQ(l240.size(), 6u);
  EXPECT_EQ(Campo(l240[4], 18, 41), "000004000000000000000024");
  const std::vector<std::string> l128 = Linhas(pl::LerArquivo(B128(*d)));
  EXPECT_EQ(Campo(l128[3], 7, 21), "000000000000024");
}

TEST_F(LeiautesBanrisul, Banrisul240TresFavorecidosNumLote) {
  auto d = Dados();
  for (int i = 1; i <= 3; ++i) Favorecido(*d, "F00000" + std::to_string(i), 1, 10, "C");
  const std::vector<std::string> l = Linhas(pl::LerArquivo(B240(*d)));
  ASSERT_EQ(l.size(), 7u);
  EXPECT_EQ(Campo(l[5], 18, 23), "000005");
  EXPECT_EQ(Campo(l[6], 18, 29), "000001000007");
  struct Caso {
    int tipo;
    const char* forma;
  } formas[] = {{1, "01"}, {2, "05"}, {3, "03"}, {4, "04"}, {6, "00"}};
  for (const Caso& c : formas) {
    auto u = Dados();
    Favorecido(*u, "F000001", c.tipo, 10, "C");
    EXPECT_EQ(Campo(Linhas(pl::LerArquivo(B240(*u)))[1], 12, 13), c.forma) << c.tipo;
  }
}

TEST_F(LeiautesBanrisul, SemFavorecido) {
  for (bool automatico : {false, true}) {
    pl::SetEhCalcAutoFolha(automatico);
    auto d = Dados();
    // 240: no remittance, so no file and no notice.
    const int antes = ArquivosNaPasta();
    EXPECT_EQ(B240(*d), "");
    EXPECT_EQ(ArquivosNaPasta(), antes);
    EXPECT_TRUE(b240_->GetGerenteAviso().IsEmpty());
    // 128: header, trailer with total 0 and the mark; the notices always.
    const std::string bytes = pl::LerArquivo(B128(*d));
    EXPECT_EQ(bytes, "BLV000" + std::string(122, ' ') + "\r\nBLV999" + std::string(15, '0') +
                         std::string(107, ' ') + "\r\n\x1A");
    const std::string texto = b128_->GetGerenteAviso().ParaTexto();
    EXPECT_NE(texto.find("Arquivo gerado com sucesso"), std::string::npos) << texto;
    EXPECT_NE(texto.find(pasta_ + "/BANRISUL0012.0001"), std::string::npos) << texto;
  }
}

TEST_F(LeiautesBanrisul, ValorQueNaoCabeERecusadoSemDeixarArquivo) {
  struct Caso {
    bool b240;
    const char* conta;
    int agencia;
    double valor;
    const char* trecho;
  } casos[] = {
      {true, "11111", 123456, 10,
       "Segmento A, posições 24 a 28 (NumeroAgencia), favorecido F000002: o valor \"123456\" não cabe em 5 "
       "posições."},
      {true, "1111-1", 1234, 10, "Segmento A, posições 30 a 41 (NumeroConta), favorecido F000002"},
      {true, "11111", 1234, -5, "(ValorEvento), favorecido F000002: o valor -5,00 é negativo"},
      {false, " 12345678901 ", 1234, 10,
       "Favorecido, posições 6 a 15 (NumeroConta), favorecido F000002: o valor \"12345678901\" não cabe em "
       "10 "
       "posições."},
      {false, "11111", 1234, 1e13, "Favorecido, posições 76 a 90 (ValorEvento), favorecido F000002"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.trecho);
    auto d = Dados();
    Favorecido(*d, "F000001", 1, 10, "C");
    TRegE& r = Favorecido(*d, "F000002", 1, c.valor, "C");
    r.NumeroConta = c.conta;
    r.NumeroAgencia = c.agencia;
    try {
      c.b240 ? B240(*d) : B128(*d);
      ADD_FAILURE() << "aceito";
    } catch (const pl::Exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.trecho), std::string::npos) << e.what();
    }
    EXPECT_EQ(ArquivosNaPasta(), 0);
  }
}

TEST_F(LeiautesBanrisul, HoleritSoComContratoDeHolerit) {
  for (bool b240 : {true, false}) {
    SCOPED_TRACE(b240);
    // Blank agreement: no payslip, GerarHolerit reads False afterwards.
    auto d = DadosGolden(false);
    d->NumContrHolerit = "   ";
    TmoxOExportBanrisulBase* e = nullptr;
    if (b240) {
      b240_ = std::make_unique<TmoxOExportBanrisul240>();
      e = b240_.get();
    } else {
      b128_ = std::make_unique<TmoxOExportBanrisul>();
      e = b128_.get();
    }
    Configurar(*e);
    e->GerarHolerit = true;
    b240 ? b240_->GravarArquivo(*d) : b128_->GravarArquivo(*d);
    EXPECT_FALSE(e->GerarHolerit);
    EXPECT_EQ(ArquivosNaPasta(), 1);
    fs::remove_all(pasta_);
    fs::create_directory(pasta_);
  }
}

TEST_F(LeiautesBanrisul, NomeDoArquivoDeHolerit) {
  EXPECT_EQ(TmoxOExportBanrisulBase::LimparString("São João 2 Ltda."), "Sao Joao  Ltda");
  EXPECT_EQ(TmoxOExportBanrisulBase::LimparString(""), "");
  TmoxOExportBanrisul e;
  Configurar(e);
  struct Caso {
    const char* estabs;
    bool multiplos;
  } casos[] = {{"1..3", true}, {"1;4", true}, {"2", false}, {"", false}};
  for (const Caso& c : casos) {
    e.Estabs = c.estabs;
    EXPECT_EQ(e.GetMultiplosEstab(), c.multiplos) << c.estabs;
  }
  auto d = Dados();
  EXPECT_EQ(e.CaminhoHolerit(*d, "Padaria Central Ltda."), pasta_ + "/Padaria Central Ltda HMARÇO 2026 0007");
  e.DataInicial = pl::EncodeDate(2024, 1, 31);
  d->NumeroSeqArq = 12345;
  EXPECT_EQ(e.CaminhoHolerit(*d, "PADARIA"), pasta_ + "/PADARIA HJANEIRO 2024 12345");
}

TEST_F(LeiautesBanrisul, RegistroDosLeiautes) {
  EXPECT_EQ(NomeClasseExportadorSalario(41, 10041), "TmoxOExportBanrisul240");
  EXPECT_EQ(NomeClasseExportadorSalario(41, 41), "TmoxOExportBanrisul");
  EXPECT_NE(dynamic_cast<TmoxOExportBanrisul240*>(CriarExportadorSalario(41, 10041).get()), nullptr);
  EXPECT_NE(dynamic_cast<TmoxOExportBanrisul*>(CriarExportadorSalario(41, 1).get()), nullptr);
}

}  // namespace
