#pragma once
// Fixture of the FEBRABAN PIX, Bradesco and ABC Brasil credit layout tests:
// a company part, payees made in memory, a scratch folder and a fixed clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "LeiautesLinhas.h"
#include "platform/core/Config.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Cp1252.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "wagebase/salarypayment/Dadossalario.h"

namespace credito8 {

namespace fs = std::filesystem;
using leiautes_teste::Campo;
using leiautes_teste::Linhas;

// A field of a golden file: line of the file, first and last position, text.
struct CampoEsperado {
  int Linha, De, Ate;
  const char* Texto;
};

inline std::unique_ptr<TArqSal> Dados(int banco) {
  auto d = std::make_unique<TArqSal>();
  d->CodigoBanco = banco;
  d->NumeroContrato = "CONV123";
  d->CodigoEmpresa = 12;
  d->CodigoEstab = 1;
  d->NomeEmpresa = "EMPRESA DEMONSTRACAO LTDA";
  d->NomeBanco = "BANCO ITAU UNIBANCO S.A.";
  d->AgenciaEmpresa = 1234;
  d->DigitoAgencia = "5";
  d->CodigoConta = "98765";
  d->DigitoConta = "0";
  d->DataGerac = pl::EncodeDate(2026, 3, 5);
  d->DataPgto = pl::EncodeDate(2026, 3, 6);
  d->NumeroSeqArq = 7;
  d->TipoInscr = 2;
  d->InscrFederal = "12345678000195";
  d->TipoInscrSocio = 1;
  d->InscrFederalSocio = "98765432100";
  d->CpfRespCno = "11122233344";
  d->Logradouro = "RUA DAS FLORES";
  d->NumEnderEstab = "100";
  d->ComplEnderEstab = "SALA 2";
  d->NomeMunic = "SAO PAULO";
  d->CepEnderEstab = "01310100";
  d->SiglaEstado = "SP";
  d->CodigoInstrucao = "1707";
  d->ValidaCpfFuncionario = "1";
  d->CodigoISPB = "60746948";
  d->TotalLinhas = 2;
  return d;
}

inline TRegE& Favorecido(TArqSal& d, const std::string& chave, int tipoConta, double valor) {
  TRegE& r = d.GetRegE(d.AddRegE());
  r.TipoExportacao = chave[0] == 'T' ? 4 : 1;
  r.ChaveFavorecido = chave;
  r.Tipo = chave.substr(0, 1);
  r.CodigoEmpresa = d.CodigoEmpresa;
  r.Codigo = std::stoi(chave.substr(1));
  r.CodigoBanco = 341;
  r.CodigoISPB = "60701190";
  r.NumeroAgencia = 1234;
  r.DigitoAgencia = "1";
  r.NumeroConta = "11111";
  r.DigitoConta = "2";
  r.TipoConta = tipoConta;
  r.Nome = "FAVORECIDO " + chave;
  r.CpfFunc = 12345678909;
  r.DataPgto = pl::EncodeDate(2026, 3, 6);
  r.ValorEvento = valor;
  r.TipoServico = r.Tipo == "T" ? 20 : 30;
  r.Origem = r.Tipo == "F" ? "C" : "X";
  r.CEP = "01310100";
  r.SiglaEstado = "SP";
  d.TotalLinhas = d.TotalRegE() + 2;
  d.ValorTotal += valor;
  return r;
}

// Payees F000001, F000002 ... of the given account types, 10.00 each.
inline void Favorecidos(TArqSal& d, std::initializer_list<int> tipos) {
  for (int t : tipos) {
    const std::string n = std::to_string(d.TotalRegE() + 1);
    Favorecido(d, "F" + std::string(6 - n.size(), '0') + n, t, 10);
  }
}

class LeiautesCredito8 : public ::testing::Test {
 protected:
  void SetUp() override {
    char modelo[] = "/tmp/credito8.XXXXXX";
    pasta_ = ::mkdtemp(modelo);
    pl::SetModoTeste(true);
    pl::SetDataHoraFixa(pl::EncodeDateTime(2026, 3, 5, 10, 20, 30));
  }
  void TearDown() override {
    pl::SetDataHoraFixa(0);
    pl::RestaurarModosPadrao();
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::nConfig().LimparValores();
    fs::remove_all(pasta_);
  }
  int ArquivosNaPasta() const {
    return static_cast<int>(std::distance(fs::directory_iterator(pasta_), fs::directory_iterator()));
  }
  static std::string Golden(const std::string& nome) {
    return pl::LerArquivo(std::string(FOLHA_FIXTURES) + "/leiautes/" + nome);
  }
  // Every line `tamanho` bytes and CR LF, no BOM, nothing after the last CR LF.
  static void ConferirForma(const std::string& bytes, std::size_t tamanho) {
    ASSERT_EQ(bytes.size() % (tamanho + 2), 0u);
    EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF");
    for (std::size_t i = tamanho; i < bytes.size(); i += tamanho + 2)
      EXPECT_EQ(bytes.substr(i, 2), "\r\n") << i;
  }
  static void ConferirCampos(const std::vector<std::string>& linhas, const CampoEsperado* campos,
                             std::size_t total) {
    for (std::size_t k = 0; k < total; ++k) {
      const CampoEsperado& c = campos[k];
      ASSERT_LT(static_cast<std::size_t>(c.Linha), linhas.size());
      EXPECT_EQ(Campo(linhas[static_cast<std::size_t>(c.Linha)], c.De, c.Ate), pl::Utf8ToCp1252(c.Texto))
          << "linha " << c.Linha << ", posições " << c.De << " a " << c.Ate;
    }
  }
  template <class F>
  static std::string MensagemDe(F f) {
    try {
      f();
    } catch (const pl::Exception& e) {
      return e.what();
    }
    return "";
  }

  std::string pasta_;
};

}  // namespace credito8
