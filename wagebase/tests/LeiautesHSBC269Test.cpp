// HSBC 269 credit file: batches cut on each change of account type, its own
// segment A, counts of the batch and file trailers, against a golden file
// written by hand from the layout tables and field by field.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "LeiautesLinhas.h"
#include "platform/core/Cp1252.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/banklayouts/nmoxOExportHSBC269.h"
#include "wagebase/salarypayment/Dadossalario.h"

namespace {

namespace fs = std::filesystem;
using leiautes_teste::Campo;
using leiautes_teste::Linhas;

std::unique_ptr<TArqSal> Dados() {
  auto d = std::make_unique<TArqSal>();
  d->CodigoBanco = 269;
  d->NumeroContrato = "1234";
  d->TipoInscr = 2;
  d->InscrFederal = "12345678000195";
  d->AgenciaEmpresa = 123;
  d->CodigoConta = "98765";
  d->DigitoConta = "4";
  d->NomeEmpresa = "EMPRESA DEMONSTRACAO LTDA";
  d->DataGerac = pl::EncodeDate(2024, 3, 5);
  d->NumeroSeqArq = 7;
  d->TotalLinhas = 2;
  return d;
}

TRegE& Favorecido(TArqSal& d, const std::string& chave, int tipoConta, double valor) {
  TRegE& r = d.GetRegE(d.AddRegE());
  r.ChaveFavorecido = chave;
  r.Tipo = chave.substr(0, 1);
  r.Codigo = std::stoi(chave.substr(1));
  r.TipoConta = tipoConta;
  r.CodigoBanco = 269;
  r.NumeroAgencia = 15;
  r.NumeroConta = "12345";
  r.DigitoConta = "6";
  r.Nome = "FAVORECIDO " + chave;
  r.DataPgto = pl::EncodeDate(2024, 3, 7);
  r.CpfFunc = 12345678909;
  r.ValorEvento = valor;
  d.ValorTotal += valor;
  d.TotalLinhas = d.TotalRegE() + 2;
  return r;
}

// Account types 1, 1 and 2: two batches.
std::unique_ptr<TArqSal> DadosTres() {
  auto d = Dados();
  TRegE& a = Favorecido(*d, "F000123", 1, 1500.10);
  a.Nome = "JOSÉ DA SILVA";
  a.CpfFunc = 1234567890;
  TRegE& b = Favorecido(*d, "F000456", 1, 2000.125);
  b.NumeroAgencia = 1234;
  b.NumeroConta = "987654321";
  b.DigitoConta = "";
  b.Nome = "MARIA OLIVEIRA DOS SANTOS PEREIRA LIMA";
  b.CpfFunc = 98765432100;
  TRegE& c = Favorecido(*d, "P000789", 2, 0.5);
  c.CodigoBanco = 1;
  c.NumeroAgencia = 4321;
  c.NumeroConta = "55";
  c.DigitoConta = "X";
  c.Nome = "JOÃO PEREIRA";
  c.CpfFunc = 11144477735;
  return d;
}

struct CampoEsperado {
  int Linha, De, Ate;
  const char* Texto;
};

const CampoEsperado kCampos[] = {
    // File header.
    {0, 1, 3, "269"},
    {0, 4, 8, "00000"},
    {0, 9, 17, "         "},
    {0, 18, 18, "2"},
    {0, 19, 32, "12345678000195"},
    {0, 33, 38, "1234  "},
    {0, 39, 52, "              "},
    {0, 53, 57, "00123"},
    {0, 58, 58, " "},
    {0, 59, 70, "000000098765"},
    {0, 71, 71, "4"},
    {0, 72, 72, " "},
    {0, 73, 102, "EMPRESA DEMONSTRACAO LTDA     "},
    {0, 103, 132, "HSBC                          "},
    {0, 143, 143, "1"},
    {0, 144, 151, "05032024"},
    {0, 152, 157, "010101"},
    {0, 158, 163, "000007"},
    {0, 164, 171, "02001600"},
    {0, 172, 174, "CPG"},
    {0, 175, 177, "Y2K"},
    // Batch header.
    {1, 1, 3, "269"},
    {1, 4, 7, "0001"},
    {1, 8, 11, "1C30"},
    {1, 12, 13, "01"},
    {1, 14, 16, "020"},
    {1, 17, 17, " "},
    {1, 18, 18, "2"},
    {1, 19, 32, "12345678000195"},
    {1, 33, 38, "123400"},
    {1, 53, 57, "00123"},
    {1, 59, 70, "000000098765"},
    {1, 71, 71, "4"},
    {1, 73, 102, "EMPRESA DEMONSTRACAO LTDA     "},
    {1, 213, 220, "00000000"},
    // Segment A.
    {2, 1, 3, "269"},
    {2, 4, 7, "0001"},
    {2, 8, 8, "3"},
    {2, 9, 13, "00001"},
    {2, 14, 17, "A000"},
    {2, 18, 20, "018"},
    {2, 21, 23, "269"},
    {2, 24, 28, "00015"},
    {2, 29, 29, " "},
    {2, 30, 41, "000000012345"},
    {2, 42, 42, "6"},
    {2, 43, 43, " "},
    {2, 44, 73, "JOSE DA SILVA                 "},
    {2, 74, 93, "F000123-1           "},
    {2, 94, 101, "07032024"},
    {2, 102, 104, "BRL"},
    {2, 105, 121, "                 "},
    {2, 122, 134, "0000000150010"},
    {2, 220, 224, "00004"},
    {2, 225, 229, "     "},
    {2, 230, 230, "0"},
    // Segment B.
    {3, 4, 7, "0001"},
    {3, 8, 8, "3"},
    {3, 9, 13, "00002"},
    {3, 14, 14, "B"},
    {3, 15, 17, "   "},
    {3, 18, 18, "1"},
    {3, 19, 32, "00001234567890"},
    {3, 118, 125, "00000000"},
    {4, 9, 13, "00003"},
    {4, 42, 42, "0"},
    {4, 44, 73, "MARIA OLIVEIRA DOS SANTOS PERE"},
    {4, 74, 93, "F000456-3           "},
    {4, 122, 134, "0000000200012"},
    {5, 9, 13, "00004"},
    // Batch trailers.
    {6, 4, 7, "0001"},
    {6, 8, 8, "5"},
    {6, 18, 23, "000006"},
    {6, 27, 41, "000000000350022"},
    {7, 4, 7, "0002"},
    {7, 12, 13, "05"},
    {7, 53, 57, "00000"},
    {7, 59, 71, "0000000987654"},
    {8, 4, 7, "0002"},
    {8, 9, 13, "00001"},
    {8, 42, 42, "X"},
    {8, 74, 93, "P000789-1           "},
    {9, 9, 13, "00002"},
    {10, 18, 23, "000004"},
    {10, 27, 41, "000000000000050"},
    // File trailer.
    {11, 1, 3, "269"},
    {11, 4, 8, "99999"},
    {11, 18, 23, "000010"},
    {11, 24, 29, "000012"},
};

bool Contem(const std::string& texto, const std::string& trecho) {
  return texto.find(trecho) != std::string::npos;
}

class LeiautesHSBC269 : public ::testing::Test {
 protected:
  void SetUp() override {
    char modelo[] = "/tmp/hsbc269.XXXXXX";
    pasta_ = ::mkdtemp(modelo);
    pl::SetModoTeste(true);
  }
  void TearDown() override {
    pl::RestaurarModosPadrao();
    fs::remove_all(pasta_);
  }
  std::string Gerar(const TArqSal& d) {
    exportador_ = std::make_unique<TmoxOExportHSBC269>();
    exportador_->PastaArq = pasta_;
    exportador_->CodigoEmpresa = 12;
    return exportador_->GravarArquivo(d);
  }
  std::string Recusado(const TArqSal& d) {
    try {
      Gerar(d);
      ADD_FAILURE() << "aceito";
    } catch (const pl::Exception& e) {
      EXPECT_EQ(std::distance(fs::directory_iterator(pasta_), fs::directory_iterator()), 0);
      return e.what();
    }
    return {};
  }

  std::string pasta_;
  std::unique_ptr<TmoxOExportHSBC269> exportador_;
};

TEST_F(LeiautesHSBC269, IgualAoGoldenECampoACampo) {
  const std::string nome = Gerar(*DadosTres());
  EXPECT_EQ(nome, pasta_ + "/HSBC0012.txt");
  const std::string bytes = pl::LerArquivo(nome);
  EXPECT_EQ(bytes, pl::LerArquivo(std::string(FOLHA_FIXTURES) + "/leiautes/HSBC269.golden"));
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  const std::vector<std::string> l = Linhas(bytes);
  ASSERT_EQ(l.size(), 12u);
  for (std::size_t i = 0; i < l.size(); ++i) EXPECT_EQ(l[i].size(), 240u) << "linha " << i;
  for (const CampoEsperado& c : kCampos)
    EXPECT_EQ(Campo(l[static_cast<std::size_t>(c.Linha)], c.De, c.Ate), pl::Utf8ToCp1252(c.Texto))
        << "linha " << c.Linha << ", posições " << c.De << " a " << c.Ate;
  const std::string avisos = exportador_->GetGerenteAviso().ParaTexto();
  EXPECT_TRUE(Contem(avisos, "Arquivo gerado com sucesso")) << avisos;
  EXPECT_TRUE(Contem(avisos, nome)) << avisos;
}

TEST_F(LeiautesHSBC269, SemFavorecidoNaoGravaArquivoNemMensagem) {
  // No payee: no remittance, so no file and no notice.
  pl::SetEhCalcAutoFolha(true);
  EXPECT_EQ(Gerar(*Dados()), "");
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
  EXPECT_TRUE(exportador_->GetGerenteAviso().IsEmpty()) << exportador_->GetGerenteAviso().ParaTexto();
}

TEST_F(LeiautesHSBC269, FormaDoLotePeloTipoDeConta) {
  struct Caso {
    int tipoConta;
    const char* forma;
    const char* empresa;  // positions 53 to 71
  } casos[] = {
      {1, "01", "00123 0000000987654"}, {3, "03", "00123 0000000987654"}, {2, "05", "00000 0000000987654"},
      {6, "07", "00000 000000000001 "}, {4, "00", "00000 000000000001 "},
  };
  for (const Caso& c : casos) {
    auto d = Dados();
    Favorecido(*d, "F000001", c.tipoConta, 1);
    const std::vector<std::string> l = Linhas(pl::LerArquivo(Gerar(*d)));
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(Campo(l[1], 12, 13), c.forma) << c.tipoConta;
    EXPECT_EQ(Campo(l[1], 53, 71), c.empresa) << c.tipoConta;
  }
}

TEST_F(LeiautesHSBC269, ConvenioOuDigitoLongosRecusados) {
  auto d = DadosTres();
  d->NumeroContrato = "1234567";
  EXPECT_EQ(
      Recusado(*d),
      "Leiaute HSBC 269, Header de arquivo: o convênio \"1234567\" da conta bancária da empresa não cabe em "
      "6 posições. Arquivo não gerado.");
  d = DadosTres();
  d->DigitoConta = "12";
  EXPECT_TRUE(
      Contem(Recusado(*d), "o dígito da conta \"12\" da conta bancária da empresa não cabe em 1 posição."));
  d = DadosTres();
  d->GetRegE(2).DigitoConta = "12";
  EXPECT_TRUE(
      Contem(Recusado(*d), "Leiaute HSBC 269, Segmento A, posição 42 (DigitoConta), favorecido P000789"));
  d = DadosTres();
  d->GetRegE(0).NumeroConta = "1234567890123";
  EXPECT_TRUE(Contem(Recusado(*d),
                     "Leiaute HSBC 269, Segmento A, posições 30 a 41 (NumeroConta), favorecido F000123"));
}

TEST(LeiautesHSBC269Registro, QualquerLeiauteDoBanco269) {
  for (int banco : {269, 1, 10269})
    EXPECT_TRUE(dynamic_cast<TmoxOExportHSBC269*>(CriarExportadorSalario(269, banco).get())) << banco;
}

}  // namespace
