// Citibank 600 payment file written by the fixed-width generator: payment
// records of 600 positions and a 100-position trailer, against a golden file
// written by hand from the record tables and field by field.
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
#include "wagebase/banklayouts/nmoxOExportCitiBank600.h"
#include "wagebase/salarypayment/Dadossalario.h"

namespace {

namespace fs = std::filesystem;
using leiautes_teste::Campo;
using leiautes_teste::Linhas;

std::unique_ptr<TArqSal> Dados() {
  auto d = std::make_unique<TArqSal>();
  d->CodigoBanco = 745;
  d->CodigoConta = "12345678";
  d->DigitoConta = "9";
  d->DataPgto = pl::EncodeDate(2024, 3, 7);
  d->TipoInscr = 2;
  d->InscrFederal = "12345678000195";
  d->NomeEstab = "ESTABELECIMENTO CENTRAL";
  d->ValorTransfEletronica = 4999.99;
  return d;
}

TRegE& Favorecido(TArqSal& d, const std::string& chave, int origem, int tipoConta, int banco, double valor) {
  TRegE& r = d.GetRegE(d.AddRegE());
  r.ChaveFavorecido = chave;
  r.Tipo = chave.substr(0, 1);
  r.Codigo = std::stoi(chave.substr(1));
  r.TipoExportacao = static_cast<std::uint8_t>(origem);
  r.CodigoTipoCalc = 1;
  r.TipoConta = tipoConta;
  r.CodigoBanco = banco;
  r.ValorEvento = valor;
  r.SiglaEstado = "PA";
  d.ValorTotal += valor;
  return r;
}

// A payroll employee at Citibank (type 1), a provider at another bank above
// the transfer threshold (type 3) and a termination at Citibank (type 2).
std::unique_ptr<TArqSal> DadosTres() {
  auto d = Dados();
  TRegE& a = Favorecido(*d, "F000123", 1, 1, 745, 1500.10);
  a.CpfFunc = 1234567890;
  a.Nome = "JOSÉ DA SILVA";
  a.Endereco = "RUA DAS FLORES 100";
  a.NomeMunic = "BELÉM";
  a.CEP = "66010000";
  a.NumeroFone = "912345678";
  a.NumeroAgencia = 15;
  a.NumeroConta = "12345";
  a.DigitoConta = "6";
  a.CodigoEstab = 2;
  TRegE& b = Favorecido(*d, "P000456", 4, 3, 341, 5000.00);
  b.CpfFunc = 98765432100;
  b.Nome = "MARIA OLIVEIRA";
  b.Endereco = "AV. BRASIL 2000 APTO 1501 BLOCO B";
  b.NomeMunic = "ANANINDEUA";
  b.CEP = "67000000";
  b.NumeroAgencia = 1234;
  b.NumeroConta = "987654";
  b.DigitoConta = "3";
  b.CodigoEstab = 1;
  TRegE& c = Favorecido(*d, "T000789", 3, 2, 745, 0.125);
  c.CpfFunc = 11144477735;
  c.Nome = "JOÃO PEREIRA";
  c.NomeMunic = "SANTARÉM DO PARÁ NORTE";
  c.CEP = "68000000";
  c.NumeroFone = "93123456789";
  c.NumeroAgencia = 20;
  c.NumeroConta = "55";
  c.DigitoConta = "1";
  c.CodigoEstab = 3;
  return d;
}

struct CampoEsperado {
  int Linha, De, Ate;
  const char* Texto;
};

const CampoEsperado kCampos[] = {
    {0, 1, 3, "PAY"},
    {0, 4, 6, "076"},
    {0, 7, 16, "0123456789"},
    {0, 17, 22, "240307"},
    {0, 23, 25, "072"},
    {0, 26, 40, "            123"},
    {0, 41, 48, "00000001"},
    {0, 49, 62, "   01234567890"},
    {0, 63, 65, "BRL"},
    {0, 66, 75, "       123"},
    {0, 76, 90, "000000000150010"},
    {0, 91, 96, "000000"},
    {0, 97, 126, "                              "},
    {0, 127, 140, "12345678000195"},
    {0, 141, 141, "J"},
    {0, 142, 156, "ESTABELECIMENTO"},
    {0, 157, 162, "000000"},
    {0, 163, 164, "20"},
    {0, 165, 166, "01"},
    {0, 167, 180, "JOSE DA SILVA "},
    {0, 247, 276, "RUA DAS FLORES 100            "},
    {0, 277, 291, "BELEM          "},
    {0, 292, 293, "PA"},
    {0, 294, 301, "66010000"},
    {0, 302, 312, "91234567800"},
    {0, 313, 315, "000"},
    {0, 316, 319, "0000"},
    {0, 320, 323, "    "},
    {0, 324, 338, "000000000000000"},
    {0, 339, 339, " "},
    {0, 340, 341, "00"},
    {0, 389, 398, "0000000000"},
    {0, 434, 443, "0000123456"},
    {0, 444, 445, "01"},
    {0, 446, 448, "002"},
    {1, 23, 25, "083"},
    {1, 41, 48, "00000002"},
    {1, 76, 90, "000000000500000"},
    {1, 163, 164, "1 "},
    {1, 247, 276, "AV. BRASIL 2000 APTO 1501 BLOC"},
    {1, 302, 312, "00000000000"},
    {1, 313, 315, "341"},
    {1, 316, 319, "1234"},
    {1, 324, 338, "000000009876543"},
    {1, 340, 341, "01"},
    {1, 434, 443, "0000000000"},
    {1, 444, 445, "00"},
    {2, 23, 25, "071"},
    {2, 49, 62, "   11144477735"},
    {2, 76, 90, "000000000000012"},
    {2, 163, 164, "  "},
    {2, 277, 291, "SANTAREM DO PAR"},
    {2, 313, 315, "745"},
    {2, 340, 341, "00"},
    {2, 434, 443, "0000000551"},
    {3, 1, 3, "TRL"},
    {3, 4, 18, "000000000000003"},
    {3, 19, 33, "000000000650022"},
    {3, 34, 48, "000000000000000"},
    {3, 49, 63, "000000000000003"},
};

bool Contem(const std::string& texto, const std::string& trecho) {
  return texto.find(trecho) != std::string::npos;
}

class LeiautesCitiBank600 : public ::testing::Test {
 protected:
  void SetUp() override {
    char modelo[] = "/tmp/citibank.XXXXXX";
    pasta_ = ::mkdtemp(modelo);
    pl::SetModoTeste(false);
  }
  void TearDown() override {
    pl::RestaurarModosPadrao();
    fs::remove_all(pasta_);
  }
  // The run after the gathering: its notices as text.
  std::string Exportar(const TArqSal& d) {
    exportador_ = std::make_unique<TmoxOExportCitiBank600>();
    exportador_->PastaArq = pasta_;
    exportador_->NSA = 7;
    exportador_->Exportar(d);
    return exportador_->GetGerenteAviso().ParaTexto();
  }
  int ArquivosNaPasta() const {
    return static_cast<int>(std::distance(fs::directory_iterator(pasta_), fs::directory_iterator()));
  }
  std::string Nome() const { return pasta_ + "/12345678000195-007.txt"; }

  std::string pasta_;
  std::unique_ptr<TmoxOExportCitiBank600> exportador_;
};

TEST_F(LeiautesCitiBank600, IgualAoGoldenECampoACampo) {
  const std::string avisos = Exportar(*DadosTres());
  EXPECT_TRUE(Contem(avisos, "Arquivo gerado com sucesso: " + Nome())) << avisos;
  const std::string bytes = pl::LerArquivo(Nome());
  EXPECT_EQ(bytes, pl::LerArquivo(std::string(FOLHA_FIXTURES) + "/leiautes/CitiBank600.golden"));
  const std::vector<std::string> l = Linhas(bytes);
  ASSERT_EQ(l.size(), 4u);  // three payments and the trailer
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(l[i].size(), 600u) << "linha " << i;
  EXPECT_EQ(l[3].size(), 100u);
  for (const CampoEsperado& c : kCampos)
    EXPECT_EQ(Campo(l[static_cast<std::size_t>(c.Linha)], c.De, c.Ate), pl::Utf8ToCp1252(c.Texto))
        << "linha " << c.Linha << ", posições " << c.De << " a " << c.Ate;
}

TEST_F(LeiautesCitiBank600, UmFavorecidoSeqUmETrailerUm) {
  auto d = Dados();
  Favorecido(*d, "F000001", 1, 1, 745, 10).CpfFunc = 5;
  Exportar(*d);
  const std::vector<std::string> l = Linhas(pl::LerArquivo(Nome()));
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(Campo(l[0], 41, 48), "00000001");
  EXPECT_EQ(Campo(l[0], 49, 62), "   00000000005");
  EXPECT_EQ(Campo(l[1], 4, 18), "000000000000001");
  EXPECT_EQ(Campo(l[1], 19, 33), "000000000001000");
  EXPECT_EQ(Campo(l[1], 49, 63), "000000000000001");
}

// The beneficiary's bank fields by account type and bank (positions 313 to
// 445, then the destination branch).
TEST_F(LeiautesCitiBank600, ContaDoFavorecidoPorTipoEBanco) {
  struct Caso {
    int tipoConta, banco;
    const char* bancoAgencia;  // 313-319
    const char* conta;         // 324-338
    const char* tipo;          // 340-341
    const char* contaCiti;     // 434-443
    const char* tipoCiti;      // 444-445
  } casos[] = {
      {1, 341, "0000000", "000000000000000", "01", "0000000000", "01"},
      {1, 745, "0000000", "000000000000000", "00", "0000123456", "01"},
      {3, 341, "3410015", "000000000123456", "01", "0000000000", "00"},
      {2, 745, "7450015", "000000000123456", "00", "0000123456", "00"},
  };
  for (const Caso& c : casos) {
    auto d = Dados();
    TRegE& r = Favorecido(*d, "F000001", 1, c.tipoConta, c.banco, 10);
    r.NumeroAgencia = 15;
    r.NumeroConta = "12345";
    r.DigitoConta = "6";
    Exportar(*d);
    const std::vector<std::string> l = Linhas(pl::LerArquivo(Nome()));
    ASSERT_EQ(l.size(), 2u);
    const std::string trace = std::to_string(c.tipoConta) + "/" + std::to_string(c.banco);
    EXPECT_EQ(Campo(l[0], 313, 319), c.bancoAgencia) << trace;
    EXPECT_EQ(Campo(l[0], 324, 338), c.conta) << trace;
    EXPECT_EQ(Campo(l[0], 340, 341), c.tipo) << trace;
    EXPECT_EQ(Campo(l[0], 434, 443), c.contaCiti) << trace;
    EXPECT_EQ(Campo(l[0], 444, 445), c.tipoCiti) << trace;
    fs::remove(Nome());
  }
}

TEST_F(LeiautesCitiBank600, TipoPgtoPeloLimiteDeTransferencia) {
  struct Caso {
    int tipoConta;
    double valor, limite;
    const char* esperado;
  } casos[] = {
      {3, 5000.00, 4999.99, "083"}, {3, 5000.00, 0, "071"},       {3, 4999.99, 4999.99, "071"},
      {1, 5000.00, 4999.99, "072"}, {2, 5000.00, 4999.99, "071"},
  };
  for (const Caso& c : casos) {
    TRegE r;
    r.TipoConta = c.tipoConta;
    r.ValorEvento = c.valor;
    EXPECT_EQ(TmoxOExportCitiBank600::GetTipoPgto(r, c.limite), c.esperado) << c.tipoConta << " " << c.limite;
  }
}

TEST_F(LeiautesCitiBank600, TipoPerCalcPelaOrigem) {
  struct Caso {
    int origem, tipoCalc;
    const char* tipo;
    const char* esperado;
  } casos[] = {
      {1, 1, "P", "36"},  {1, 1, "F", "20"}, {1, 8, "F", "25"}, {1, 20, "F", "22"}, {1, 21, "F", "22"},
      {1, 23, "F", "22"}, {1, 5, "F", ""},   {2, 1, "F", "21"}, {3, 1, "F", ""},    {4, 0, "T", "1"},
  };
  for (const Caso& c : casos) {
    TRegE r;
    r.TipoExportacao = static_cast<std::uint8_t>(c.origem);
    r.CodigoTipoCalc = c.tipoCalc;
    r.Tipo = c.tipo;
    EXPECT_EQ(TmoxOExportCitiBank600::PegarTipoPgto(r), c.esperado) << c.origem << " " << c.tipoCalc;
  }
}

TEST_F(LeiautesCitiBank600, NomeSemSequenciaEmModoTeste) {
  pl::SetModoTeste(true);
  Exportar(*DadosTres());
  EXPECT_TRUE(fs::exists(pasta_ + "/12345678000195.txt"));
  EXPECT_EQ(ArquivosNaPasta(), 1);
}

TEST_F(LeiautesCitiBank600, SemFavorecidoAvisoESemArquivo) {
  EXPECT_TRUE(Contem(Exportar(*Dados()), "Não há dados a exportar."));
  EXPECT_EQ(ArquivosNaPasta(), 0);
}

TEST_F(LeiautesCitiBank600, RecusasViramErroDaGeracaoSemArquivo) {
  struct Caso {
    void (*mudar)(TArqSal&);
    const char* trecho;
  } casos[] = {
      {[](TArqSal& d) { d.CodigoConta = "1234567890"; },
       "O valor '12345678909' do favorecido F000123 (JOSÉ DA SILVA) não cabe no campo 'NumeroContaCOSMO' "
       "(tamanho 10) do registro 'PAY' do leiaute Citibank 600."},
      {[](TArqSal& d) { d.GetRegE(1).ValorEvento = 1e13; }, "não cabe no campo 'ValorPgto' (tamanho 15)"},
      {[](TArqSal& d) { d.GetRegE(1).ValorEvento = -2; }, "O valor -2,00 do favorecido P000456"},
      {[](TArqSal& d) { d.GetRegE(2).NumeroConta = "1234567890"; },
       "não cabe no campo 'NumContaBenefNoCitiBank' (tamanho 10)"},
      {[](TArqSal& d) { d.GetRegE(2).CEP = "68000-000"; }, "não cabe no campo 'CEPBeneficiario' (tamanho 8)"},
      {[](TArqSal& d) { d.GetRegE(0).CodigoEstab = 1000; },
       "não cabe no campo 'CodigoFilialDest' (tamanho 3)"},
  };
  for (const Caso& c : casos) {
    auto d = DadosTres();
    c.mudar(*d);
    const std::string avisos = Exportar(*d);
    EXPECT_TRUE(Contem(avisos, "Houve problemas na geração do arquivo: ")) << avisos;
    EXPECT_TRUE(Contem(avisos, c.trecho)) << avisos;
    EXPECT_EQ(ArquivosNaPasta(), 0) << c.trecho;
  }
}

TEST(LeiautesCitiBank600Registro, QualquerLeiauteDoBanco745) {
  for (int banco : {745, 1, 10745})
    EXPECT_TRUE(dynamic_cast<TmoxOExportCitiBank600*>(CriarExportadorSalario(745, banco).get())) << banco;
}

}  // namespace
