// Banpará credit files of 100 and 120 positions written by the fixed-width
// generator, against golden files written by hand from the record tables and
// field by field.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "LeiautesLinhas.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/banklayouts/nMoxOExportBanpara.h"
#include "wagebase/salarypayment/Dadossalario.h"

namespace {

namespace fs = std::filesystem;
using leiautes_teste::Campo;
using leiautes_teste::Linhas;

std::unique_ptr<TArqSal> Dados() {
  auto d = std::make_unique<TArqSal>();
  d->CodigoBanco = 37;
  d->NumeroContrato = "123";
  d->Razao = "45";
  d->IdentifServico = 7;
  d->DataGerac = pl::EncodeDate(2024, 3, 5);
  return d;
}

TRegE& Favorecido(TArqSal& d, const std::string& chave, std::int64_t cpf, int tipoConta, int banco,
                  int agencia, const std::string& conta, const std::string& digito, double valor) {
  TRegE& r = d.GetRegE(d.AddRegE());
  r.ChaveFavorecido = chave;
  r.Tipo = chave.substr(0, 1);
  r.Codigo = std::stoi(chave.substr(1));
  r.Nome = "FAVORECIDO " + chave;
  r.CpfFunc = cpf;
  r.TipoConta = tipoConta;
  r.CodigoBanco = banco;
  r.NumeroAgencia = agencia;
  r.NumeroConta = conta;
  r.DigitoConta = digito;
  r.ValorEvento = valor;
  r.CompetCalculo = pl::EncodeDate(2024, 2, 1);
  d.ValorTotal += valor;
  d.TotalLinhas = d.TotalRegE() + 2;
  return r;
}

// Three payees: 1500.10, a ten-digit CPF and a third decimal (halves to even).
std::unique_ptr<TArqSal> DadosTres() {
  auto d = Dados();
  Favorecido(*d, "F000123", 12345678909, 1, 37, 15, "12345", "6", 1500.10);
  Favorecido(*d, "F000456", 1234567890, 3, 37, 1234, "987654321", "0", 2000.125);
  Favorecido(*d, "P000789", 98765432100, 4, 1, 4321, "55", "1", 0.5);
  return d;
}

struct CampoEsperado {
  int Linha, De, Ate;
  const char* Texto;
};

const std::string kFiller56(56, ' ');

const CampoEsperado kCampos100[] = {
    {0, 1, 15, "000000000000000"},
    {0, 16, 24, "CREDITOMM"},
    {0, 25, 32, "20240305"},
    {0, 33, 38, "010101"},
    {0, 39, 44, "202402"},
    {0, 45, 100, kFiller56.c_str()},
    {1, 1, 1, "1"},
    {1, 2, 6, "12301"},
    {1, 7, 14, "123     "},
    {1, 15, 16, "00"},
    {1, 17, 27, "12345678909"},
    {1, 28, 30, "010"},
    {1, 31, 32, "00"},
    {1, 33, 35, "037"},
    {1, 36, 39, "0015"},
    {1, 40, 49, "0000123456"},
    {1, 50, 60, "00000150010"},
    {1, 61, 62, "00"},
    {1, 63, 67, "00000"},
    {1, 95, 100, "000001"},
    {2, 7, 14, "456     "},
    {2, 17, 27, "01234567890"},
    {2, 28, 30, "015"},
    {2, 40, 49, "9876543210"},
    {2, 50, 60, "00000200012"},
    {2, 95, 100, "000002"},
    {3, 28, 30, "040"},
    {3, 33, 35, "001"},
    {3, 95, 100, "000003"},
    {4, 1, 15, "999999999999999"},
    {4, 16, 21, "000005"},
    {4, 22, 32, "00000350072"},
};

const CampoEsperado kCampos120[] = {
    {0, 1, 15, "000000000000000"},
    {0, 16, 23, "CREDITO "},
    {0, 24, 31, "00000123"},
    {0, 32, 39, "00000045"},
    {0, 40, 47, "20240305"},
    {0, 48, 53, "010101"},
    {0, 54, 55, "00"},
    {0, 56, 61, "202402"},
    {0, 62, 69, "20240307"},
    {1, 1, 8, "00000000"},
    {1, 9, 15, "0000123"},
    {1, 16, 18, "037"},
    {1, 19, 22, "0015"},
    {1, 23, 32, "0000123456"},
    {1, 33, 49, "00000000000150010"},
    {1, 50, 66, "00000000000000000"},
    {2, 33, 49, "00000000000200012"},
    {3, 16, 18, "001"},
    {3, 23, 32, "0000000551"},
    {4, 1, 15, "999999999999999"},
    {4, 16, 21, "000005"},
    {4, 22, 38, "00000000000350072"},
};

bool Contem(const std::string& texto, const std::string& trecho) {
  return texto.find(trecho) != std::string::npos;
}

class LeiautesBanpara : public ::testing::Test {
 protected:
  void SetUp() override {
    char modelo[] = "/tmp/banpara.XXXXXX";
    pasta_ = ::mkdtemp(modelo);
    pl::SetModoTeste(true);  // generation time 01:01:01
  }
  void TearDown() override {
    pl::RestaurarModosPadrao();
    fs::remove_all(pasta_);
  }
  template <class T>
  T& Novo() {
    auto e = std::make_unique<T>();
    e->PastaArq = pasta_;
    e->DataPgto = pl::EncodeDate(2024, 3, 7);
    T& ref = *e;
    exportador_ = std::move(e);
    return ref;
  }
  // The run after the gathering: its notices as text.
  template <class T>
  std::string Exportar(const TArqSal& d) {
    T& e = Novo<T>();
    e.Exportar(d);
    return e.GetGerenteAviso().ParaTexto();
  }
  int ArquivosNaPasta() const {
    return static_cast<int>(std::distance(fs::directory_iterator(pasta_), fs::directory_iterator()));
  }
  void Conferir(const std::string& bytes, const char* golden, std::size_t tamanho,
                const CampoEsperado* campos, std::size_t total) {
    EXPECT_EQ(bytes, pl::LerArquivo(std::string(FOLHA_FIXTURES) + "/leiautes/" + golden));
    const std::vector<std::string> l = Linhas(bytes);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");  // the last record ends with CR LF too
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(l[i].size(), tamanho) << "linha " << i;
    for (std::size_t k = 0; k < total; ++k) {
      const CampoEsperado& c = campos[k];
      EXPECT_EQ(Campo(l[static_cast<std::size_t>(c.Linha)], c.De, c.Ate), c.Texto)
          << "linha " << c.Linha << ", posições " << c.De << " a " << c.Ate;
    }
  }

  std::string pasta_;
  std::unique_ptr<TmoxOExportBase> exportador_;
};

TEST_F(LeiautesBanpara, Banpara100IgualAoGoldenECampoACampo) {
  const std::string avisos = Exportar<TMoxOExportBanpara>(*DadosTres());
  const std::string nome = pasta_ + "/f0705032024.txt";
  EXPECT_TRUE(Contem(avisos, "Arquivo gerado com sucesso: " + nome)) << avisos;
  Conferir(pl::LerArquivo(nome), "Banpara100.golden", 100, kCampos100, std::size(kCampos100));
}

TEST_F(LeiautesBanpara, Banpara120IgualAoGoldenECampoACampo) {
  const std::string avisos = Exportar<TMoxOExportBanpara120>(*DadosTres());
  const std::string nome = pasta_ + "/f0705032024.txt";
  EXPECT_TRUE(Contem(avisos, "Arquivo gerado com sucesso: " + nome)) << avisos;
  Conferir(pl::LerArquivo(nome), "Banpara120.golden", 120, kCampos120, std::size(kCampos120));
}

TEST_F(LeiautesBanpara, ConvenioDeTresOuUmCaractereNoOrgao) {
  for (const auto& [convenio, orgao] : {std::pair{"123", "12301"}, {"7", "00701"}, {"", "00001"}}) {
    auto d = DadosTres();
    d->NumeroContrato = convenio;
    Exportar<TMoxOExportBanpara>(*d);
    EXPECT_EQ(Campo(Linhas(pl::LerArquivo(pasta_ + "/f0705032024.txt"))[1], 2, 6), orgao) << convenio;
  }
}

TEST_F(LeiautesBanpara, ProdutoPorTipoDeConta) {
  TRegE r;
  for (const auto& [tipo, produto] : {std::pair{1, "010"}, {3, "015"}, {4, "040"}}) {
    r.TipoConta = tipo;
    EXPECT_EQ(TMoxOExportBanpara::PegarProduto(r), produto);
  }
}

// Refusals reach the notices as the run's error and leave no file.
TEST_F(LeiautesBanpara, RecusasViramErroDaGeracaoSemArquivo) {
  struct Caso {
    bool de120;
    void (*mudar)(TArqSal&);
    const char* trecho;
  } casos[] = {
      {false, [](TArqSal& d) { d.GetRegE(1).TipoConta = 2; },
       "O favorecido F000456 (FAVORECIDO F000456) tem o tipo de conta 2, sem produto no leiaute Banpará "
       "(aceitos os tipos 1, 3 e 4)."},
      {false, [](TArqSal& d) { d.NumeroContrato = "1234"; },
       "O valor '123401' do favorecido F000123 (FAVORECIDO F000123) não cabe no campo 'ORGAO' (tamanho 5) do "
       "registro 'DETAIL' do leiaute Banpará."},
      {false, [](TArqSal& d) { d.GetRegE(2).Codigo = 123456789; },
       "não cabe no campo 'MATRICULA' (tamanho 8)"},
      {false, [](TArqSal& d) { d.GetRegE(2).NumeroConta = "1234567890"; },
       "O valor '12345678901' do favorecido P000789 (FAVORECIDO P000789) não cabe no campo 'CONTA' (tamanho "
       "10)"},
      {false, [](TArqSal& d) { d.GetRegE(0).ValorEvento = 1e9; }, "não cabe no campo 'VALOR' (tamanho 11)"},
      {true, [](TArqSal& d) { d.GetRegE(0).ValorEvento = -1; },
       "O valor -1,00 do favorecido F000123 (FAVORECIDO F000123) é negativo"},
      {true, [](TArqSal& d) { d.NumeroContrato = "123456789"; },
       "O valor '123456789' da empresa não cabe no campo 'COD_EMP' (tamanho 8) do registro 'HEADER'"},
      {true, [](TArqSal& d) { d.GetRegE(1).Codigo = 12345678; }, "não cabe no campo 'MATRICULA' (tamanho 7)"},
  };
  for (const Caso& c : casos) {
    auto d = DadosTres();
    c.mudar(*d);
    const std::string avisos =
        c.de120 ? Exportar<TMoxOExportBanpara120>(*d) : Exportar<TMoxOExportBanpara>(*d);
    EXPECT_TRUE(Contem(avisos, std::string("Houve problemas na geração do arquivo: "))) << avisos;
    EXPECT_TRUE(Contem(avisos, c.trecho)) << avisos;
    EXPECT_FALSE(Contem(avisos, "Arquivo gerado com sucesso")) << avisos;
    EXPECT_EQ(ArquivosNaPasta(), 0) << c.trecho;
  }
  // Account type 2 is fine for the 120-position file, which has no product.
  auto d = DadosTres();
  d->GetRegE(1).TipoConta = 2;
  EXPECT_TRUE(Contem(Exportar<TMoxOExportBanpara120>(*d), "Arquivo gerado com sucesso")) << "120";
}

TEST_F(LeiautesBanpara, SemFavorecidoAvisoESemArquivo) {
  for (bool de120 : {false, true}) {
    auto d = Dados();
    const std::string avisos = de120 ? Exportar<TMoxOExportBanpara120>(*d) : Exportar<TMoxOExportBanpara>(*d);
    EXPECT_TRUE(Contem(avisos, "Não há dados a exportar.")) << avisos;
    EXPECT_EQ(ArquivosNaPasta(), 0);
  }
}

TEST_F(LeiautesBanpara, UmFavorecidoTresRegistros) {
  auto d = Dados();
  Favorecido(*d, "F000001", 1, 1, 37, 1, "1", "", 0.01);
  Exportar<TMoxOExportBanpara>(*d);
  const std::vector<std::string> l = Linhas(pl::LerArquivo(pasta_ + "/f0705032024.txt"));
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(Campo(l[1], 17, 27), "00000000001");
  EXPECT_EQ(Campo(l[1], 40, 49), "0000000001");
  EXPECT_EQ(Campo(l[2], 16, 21), "000003");
  EXPECT_EQ(Campo(l[2], 22, 32), "00000000001");
}

// Outside test mode the header carries the clock's time in its 6 characters
// ("HHMMSS": hours, minutes, seconds), the records keeping their lengths.
TEST_F(LeiautesBanpara, HoraDaGeracaoForaDoModoTeste) {
  pl::SetModoTeste(false);
  pl::SetDataHoraFixa(pl::EncodeDateTime(2024, 3, 5, 10, 20, 30));
  Exportar<TMoxOExportBanpara>(*DadosTres());
  std::vector<std::string> l = Linhas(pl::LerArquivo(pasta_ + "/f0705032024.txt"));
  EXPECT_EQ(Campo(l[0], 33, 44), "102030202402");
  EXPECT_EQ(l[0].size(), 100u);
  Exportar<TMoxOExportBanpara120>(*DadosTres());
  l = Linhas(pl::LerArquivo(pasta_ + "/f0705032024.txt"));
  EXPECT_EQ(Campo(l[0], 48, 61), "10203000202402");
  EXPECT_EQ(l[0].size(), 120u);
  pl::SetDataHoraFixa(0);
}

TEST(LeiautesBanparaRegistro, CadaLeiauteCriaSeuExportador) {
  EXPECT_TRUE(dynamic_cast<TMoxOExportBanpara120*>(CriarExportadorSalario(37, 10037).get()));
  auto e = CriarExportadorSalario(37, 37);
  EXPECT_TRUE(dynamic_cast<TMoxOExportBanpara*>(e.get()));
  EXPECT_FALSE(dynamic_cast<TMoxOExportBanpara120*>(e.get()));
}

}  // namespace
