// Viacred short credit files (layouts 20999 and 1020999): header, payee lines
// and trailer of blank-separated fields, checked against golden files written
// by hand from the layout table and field by field.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "LeiautesLinhas.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/banklayouts/nmoxOExportViacred.h"

namespace {

namespace fs = std::filesystem;
using leiautes_teste::Campo;
using leiautes_teste::Linhas;

std::unique_ptr<TArqSal> Dados() {
  auto d = std::make_unique<TArqSal>();
  d->CodigoBanco = 999;
  d->AgenciaEmpresa = 321;
  d->CodigoConta = "98765";
  d->DigitoConta = "4";
  d->Razao = "45";
  d->DataGerac = pl::EncodeDate(2024, 3, 5);
  d->IdentifServico = 12;
  return d;
}

TRegE& Favorecido(TArqSal& d, const std::string& chave, const std::string& conta, const std::string& digito,
                  double valor) {
  TRegE& r = d.GetRegE(d.AddRegE());
  r.ChaveFavorecido = chave;
  r.Tipo = chave.substr(0, 1);
  r.CodigoBanco = 999;
  r.NumeroConta = conta;
  r.DigitoConta = digito;
  r.ValorEvento = valor;
  d.ValorTotal += valor;
  return r;
}

// Three payees; the first two amounts have a third decimal (halves to even).
std::unique_ptr<TArqSal> DadosTres() {
  auto d = Dados();
  Favorecido(*d, "F000123", "11111", "2", 1000.125);
  Favorecido(*d, "F000456", "22222", "9", 2000.125);
  Favorecido(*d, "P000007", "3456789", "0", 15.5);
  return d;
}

struct CampoEsperado {
  int Linha, De, Ate;
  const char* Texto;
};

// Fields shared by both layouts (lines 1 to 4).
const CampoEsperado kDetalhesETrailer[] = {
    {1, 1, 1, "0"},
    {1, 2, 2, " "},
    {1, 3, 8, "000001"},
    {1, 9, 9, " "},
    {1, 10, 16, "0011111"},
    {1, 17, 17, "2"},
    {1, 18, 18, " "},
    {1, 19, 30, "000001000,12"},
    {1, 31, 31, " "},
    {1, 32, 34, "008"},
    {2, 3, 8, "000002"},
    {2, 10, 17, "00222229"},
    {2, 19, 30, "000002000,12"},
    {3, 3, 8, "000003"},
    {3, 10, 17, "34567890"},
    {3, 19, 30, "000000015,50"},
    {4, 1, 1, "9"},
    {4, 2, 2, " "},
    {4, 3, 8, "000004"},
    {4, 9, 9, " "},
    {4, 10, 17, "99999999"},
    {4, 18, 18, " "},
    {4, 19, 30, "000003015,74"},
    {4, 31, 31, " "},
    {4, 32, 34, "999"},
};

bool Contem(const std::string& texto, const std::string& trecho) {
  return texto.find(trecho) != std::string::npos;
}

class LeiautesViacred : public ::testing::Test {
 protected:
  void SetUp() override {
    char modelo[] = "/tmp/viacred.XXXXXX";
    pasta_ = ::mkdtemp(modelo);
    pl::SetModoTeste(false);
  }
  void TearDown() override {
    pl::RestaurarModosPadrao();
    fs::remove_all(pasta_);
  }
  template <class T>
  std::string Gerar(const TArqSal& d, int empresa = 1234, pl::TnAviso** aviso = nullptr) {
    auto e = std::make_unique<T>();
    e->PastaArq = pasta_;
    e->CodigoEmpresa = empresa;
    e->DataPgto = pl::EncodeDate(2024, 3, 7);
    if (aviso) *aviso = &e->GetGerenteAviso();
    T& ref = *e;
    exportador_ = std::move(e);
    return ref.GravarArquivo(d);
  }
  int ArquivosNaPasta() const {
    return static_cast<int>(std::distance(fs::directory_iterator(pasta_), fs::directory_iterator()));
  }
  template <class T>
  std::string Recusado(const TArqSal& d) {
    std::string msg;
    try {
      Gerar<T>(d);
      ADD_FAILURE() << "aceito";
    } catch (const pl::Exception& e) {
      msg = e.what();
    }
    EXPECT_EQ(ArquivosNaPasta(), 0);
    return msg;
  }
  void ConferirArquivo(const std::string& nome, const char* golden, const std::string& header) {
    const std::string bytes = pl::LerArquivo(nome);
    EXPECT_EQ(bytes, pl::LerArquivo(std::string(FOLHA_FIXTURES) + "/leiautes/" + golden));
    const std::vector<std::string> l = Linhas(bytes);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");  // the last line ends with CR LF too
    EXPECT_EQ(l[0], header);
    for (std::size_t i = 1; i <= 4; ++i) EXPECT_EQ(l[i].size(), 34u) << "linha " << i;
    for (const CampoEsperado& c : kDetalhesETrailer)
      EXPECT_EQ(Campo(l[static_cast<std::size_t>(c.Linha)], c.De, c.Ate), c.Texto)
          << "linha " << c.Linha << ", posições " << c.De << " a " << c.Ate;
  }

  std::string pasta_;
  std::unique_ptr<TmoxOExportBase> exportador_;
};

TEST_F(LeiautesViacred, ViacredIgualAoGoldenECampoACampo) {
  auto d = DadosTres();
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Gerar<TmoxOExportViacred>(*d, 1234, &aviso);
  EXPECT_EQ(nome, pasta_ + "/f004505032024.07");
  ConferirArquivo(nome, "Viacred.golden", "1 05032024 45");
  const std::string texto = aviso->ParaTexto();
  EXPECT_TRUE(Contem(texto, "Arquivo gerado com sucesso")) << texto;
  EXPECT_TRUE(Contem(texto, nome)) << texto;
}

TEST_F(LeiautesViacred, Viacred2IgualAoGoldenECampoACampo) {
  auto d = DadosTres();
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Gerar<TmoxOExportViacred2>(*d, 1234, &aviso);
  EXPECT_EQ(nome, pasta_ + "/f0004505032024.07");
  ConferirArquivo(nome, "Viacred2.golden", "1 05032024 234");
  EXPECT_TRUE(Contem(aviso->ParaTexto(), nome));
}

TEST_F(LeiautesViacred, HeaderSegueRazaoOuEmpresa) {
  struct Caso {
    const char* razao;
    int empresa;
    const char* header1;
    const char* nome1;
    const char* header2;
    const char* nome2;
  } casos[] = {
      {"45", 5, "1 05032024 45", "f004505032024.07", "1 05032024 005", "f0004505032024.07"},
      {"00123", 99, "1 05032024 00123", "f000012305032024.07", "1 05032024 099", "f0012305032024.07"},
      {"123456", 1000, "1 05032024 123456", "f0012345605032024.07", "1 05032024 000", "f12345605032024.07"},
  };
  for (const Caso& c : casos) {
    auto d = Dados();
    d->Razao = c.razao;
    std::string nome = Gerar<TmoxOExportViacred>(*d, c.empresa);
    EXPECT_EQ(nome, pasta_ + "/" + c.nome1);
    EXPECT_EQ(Linhas(pl::LerArquivo(nome))[0], c.header1);
    nome = Gerar<TmoxOExportViacred2>(*d, c.empresa);
    EXPECT_EQ(nome, pasta_ + "/" + c.nome2);
    EXPECT_EQ(Linhas(pl::LerArquivo(nome))[0], c.header2);
  }
}

TEST_F(LeiautesViacred, SemFavorecidoTrailerUmSemMensagem) {
  auto d = Dados();
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Gerar<TmoxOExportViacred>(*d, 1234, &aviso);
  EXPECT_EQ(pl::LerArquivo(nome), "1 05032024 45\r\n9 000001 99999999 000000000,00 999\r\n");
  EXPECT_TRUE(aviso->IsEmpty());
}

TEST_F(LeiautesViacred, ContaDeCincoDigitosEDigitoVazio) {
  auto d = Dados();
  Favorecido(*d, "F000001", "12345", "6", 1.0);
  Favorecido(*d, "F000002", "12345", "", 1.0);
  const std::vector<std::string> l = Linhas(pl::LerArquivo(Gerar<TmoxOExportViacred2>(*d)));
  EXPECT_EQ(Campo(l[1], 10, 17), "00123456");
  EXPECT_EQ(Campo(l[2], 10, 17), "00123450");
}

TEST_F(LeiautesViacred, RazaoVaziaOuNaoNumericaRecusadaForaDoModoTeste) {
  for (const char* razao : {"", "4A", "  "}) {
    auto d = DadosTres();
    d->Razao = razao;
    const std::string msg = Recusado<TmoxOExportViacred2>(*d);
    EXPECT_EQ(msg, std::string("O código de razão \"") + razao +
                       "\" da conta bancária da empresa (banco 999, agência 321, conta 98765-4) não é um "
                       "número; informe-o para gerar o arquivo Viacred.");
  }
  // In test mode the code is written as stored.
  pl::SetModoTeste(true);
  auto d = DadosTres();
  d->Razao = "4A";
  EXPECT_EQ(Gerar<TmoxOExportViacred2>(*d), pasta_ + "/f4A05032024.07");
}

TEST_F(LeiautesViacred, RazaoComSeparadorNaoMudaAPasta) {
  for (const char* razao : {"../x", "a\\b"}) {
    auto d = DadosTres();
    d->Razao = razao;
    EXPECT_TRUE(Contem(Recusado<TmoxOExportViacred>(*d), "não pode compor o nome do arquivo")) << razao;
  }
}

TEST_F(LeiautesViacred, ContaOuValorLargosDemaisRecusados) {
  struct Caso {
    const char* conta;
    const char* digito;
    double valor;
    const char* trecho;
  } casos[] = {
      {"12345678", "1", 1, "Leiaute Viacred, Detalhe, posições 10 a 16 (NumeroConta), favorecido F000456"},
      {"1234", "12", 1, "Leiaute Viacred, Detalhe, posição 17 (DigitoConta), favorecido F000456"},
      {"1234", "1", 1e9, "Leiaute Viacred, Detalhe, posições 19 a 30 (ValorEvento), favorecido F000456"},
  };
  for (const Caso& c : casos) {
    auto d = DadosTres();
    d->GetRegE(1).NumeroConta = c.conta;
    d->GetRegE(1).DigitoConta = c.digito;
    d->GetRegE(1).ValorEvento = c.valor;
    const std::string msg = Recusado<TmoxOExportViacred>(*d);
    EXPECT_TRUE(Contem(msg, c.trecho)) << msg;
  }
}

TEST_F(LeiautesViacred, SeparadorDecimalDoSistema) {
  pl::TFormatSettingsSaver salvo;
  pl::FormatSettings().DecimalSeparator = '.';
  const std::vector<std::string> l = Linhas(pl::LerArquivo(Gerar<TmoxOExportViacred>(*DadosTres())));
  EXPECT_EQ(Campo(l[1], 19, 30), "000001000.12");
  EXPECT_EQ(Campo(l[4], 19, 30), "000003015.74");
}

TEST(LeiautesViacredRegistro, CadaLeiauteCriaSeuExportador) {
  EXPECT_TRUE(dynamic_cast<TmoxOExportViacred*>(CriarExportadorSalario(999, 20999).get()));
  EXPECT_TRUE(dynamic_cast<TmoxOExportViacred2*>(CriarExportadorSalario(999, 1020999).get()));
}

}  // namespace
