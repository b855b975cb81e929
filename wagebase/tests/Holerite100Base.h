#pragma once
// The payment data and the exporters of the payslip-file tests of Bradesco
// and Sicoob: payees with and without events, a vacation, another company's
// events in the list.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/core/ModeFlags.h"
#include "platform/files/FileUtils.h"
#include "wagebase/salarypayment/Dadossalario.h"
#include "wagebase/salarypayment/nMoxOExportBradesco100.h"
#include "wagebase/tests/EventosTotaisBase.h"

namespace teste_regras {

class Holerite100 : public EventosTotais {
 protected:
  void SetUp() override {
    EventosTotais::SetUp();
    if (IsSkipped()) return;
    char modelo[] = "/tmp/hol100.XXXXXX";
    pasta_ = ::mkdtemp(modelo);
    pl::SetModoTeste(true);
  }
  void TearDown() override {
    pl::RestaurarModosPadrao();
    if (!pasta_.empty()) std::filesystem::remove_all(pasta_);
    EventosTotais::TearDown();
  }

  static TRegE& Payee(TArqSal& d, int contr, const std::string& nome, int tipoExp) {
    TRegE& e = d.GetRegE(d.AddRegE());
    e.TipoExportacao = static_cast<std::uint8_t>(tipoExp);
    e.Tipo = "F";
    e.CodigoEmpresa = 1;
    e.Codigo = contr;
    e.Nome = nome;
    e.CpfFunc = 1234567890;  // ten digits: a leading zero
    e.NumeroAgencia = 1234;
    e.NumeroConta = "000123";
    e.NumeroRG = "MG123";
    e.DescrCargo = "Analista de sistemas";
    e.CompetCalculo = pl::EncodeDate(2025, 6, 1);
    e.DataFinalFerias = tipoExp == 2 ? pl::EncodeDate(2025, 8, 8) : 0;
    return e;
  }
  static void Ev(TArqSal& d, int contr, int tipoExp, int codigo, int tipo, const std::string& descr,
                 double valor, double refer = 0, int empresa = 1) {
    TRegEv& ev = d.GetRegEv(d.AddRegEv());
    ev.TipoExportacao = static_cast<std::uint8_t>(tipoExp);
    ev.CodigoEmpresa = empresa;
    ev.CodigoFuncContr = contr;
    ev.CodigoEvento = codigo;
    ev.TipoEvento = tipo;
    ev.DescrEvento = descr;
    ev.ValorEvento = valor;
    ev.ReferEvento = refer;
  }
  // Contract 1 paid a salary (with an event of kind 7) and, last, a
  // vacation; contract 2 without events between them; contract 3 with a
  // negative deduction and, in the list, events of another company's
  // contract 3.
  static void Dados(TArqSal& d) {
    d.NumContrHolerit = "123456";
    d.NumeroContrato = "987";
    d.NomeEmpresa = "Empresa Um";
    d.InscrFederal = "12345678000195";
    Payee(d, 1, "Ana Conceição", 1);
    Ev(d, 1, 1, 1, 1, "Horas normais", 3000, 13200);
    Ev(d, 1, 1, 10, 3, "INSS", 90, 7.5);
    Ev(d, 1, 1, 15, 3, "IRRF", 0);
    Ev(d, 1, 1, 20, 7, "Plano de saúde", 12.5);
    Ev(d, 1, 1, 5000, 1, "Base", 1);
    Ev(d, 1, 1, 5021, 0, "Vencimentos", 3000);
    Ev(d, 1, 1, 5023, 0, "Descontos", 90);
    Ev(d, 1, 1, 5020, 0, "Líquido", 2910);
    Payee(d, 2, "Bruno", 1);
    Payee(d, 3, "Carla Souza", 1);
    Ev(d, 3, 1, 1, 1, "Horas normais", 1500, 6000);
    Ev(d, 3, 1, 11, 3, "INSS adicional", -50);
    Ev(d, 3, 1, 1, 1, "Horas normais", 777, 0, 2);
    Ev(d, 3, 1, 5021, 0, "Vencimentos", 1500);
    Ev(d, 3, 1, 5023, 0, "Descontos", -50);
    Ev(d, 3, 1, 5020, 0, "Líquido", 1550);
    Ev(d, 3, 1, 5021, 0, "Vencimentos", 999, 0, 2);
    Payee(d, 1, "Ana Conceição", 2);
    Ev(d, 1, 2, 1, 1, "Horas normais", 800, 1800);
    Ev(d, 1, 2, 5021, 0, "Vencimentos", 800);
    Ev(d, 1, 2, 5020, 0, "Líquido", 800);
  }
  template <class T>
  std::unique_ptr<T> Exportador() {
    auto e = std::make_unique<T>();
    e->PastaArq = pasta_;
    e->CodigoEmpresa = 1;
    e->CodigoTipoCalc = 1;
    e->AgenciaEmpresa = 4321;
    e->NumeroConta = "5678";
    e->NSA = 7;
    e->DataPgto = pl::EncodeDate(2025, 7, 4);
    return e;
  }
  static std::string Bytes(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static std::vector<std::string> Linhas(const std::string& caminho) {
    const std::string bytes = Bytes(caminho);
    std::vector<std::string> r;
    for (std::size_t i = 0; i < bytes.size();) {
      const auto fim = bytes.find("\r\n", i);
      if (fim == std::string::npos) {
        r.push_back(bytes.substr(i));
        break;
      }
      r.push_back(bytes.substr(i, fim - i));
      i = fim + 2;
    }
    return r;
  }
  static std::string Golden(const char* nome) {
    return pl::LerArquivo(std::string(FOLHA_SOURCE_DIR) + "/wagebase/tests/fixtures/leiautes/" + nome);
  }
  static std::string Campo(const std::string& l, int de, int ate) {
    return l.substr(static_cast<std::size_t>(de - 1), static_cast<std::size_t>(ate - de + 1));
  }
  static std::string B(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
  std::string pasta_;
};

}  // namespace teste_regras
