#pragma once
// Base of the screens that send the payroll's benefit entries (BENEFICIOQTDE,
// BENEFICIOQTDEDET) to a card provider as an order file.
//
// The base runs the whole screen: it reads the panel into TDadosParametros
// (CarregarDadosParametros), opens the head office, the accountant and the
// benefit entries (CarregarDados), names the file and prepares the generator
// (CfgGeneratorFile), declares the layout (CriarRecord) and writes it. A
// subclass gives its form table and overrides the hooks:
//
//   class TnMoxDPExportX : public TnExportaLctoBeneficio {
//     std::span<const pl::ParamItemDef> FormParams() const override;
//     void CarregarDadosParametros() override;   // Param(...) -> DadosParametros
//     void CfgGeneratorFile() override;          // FNomeArquivo, SetPastaDestino,
//                                                // ConfirmarSubstituicao, CriarGeradorArquivo,
//                                                // ConfigurarGeradorArquivo, ConfigurarProgresso
//     void CriarRecord() override;               // records of GeneratorFile()
//   };
//
// Every run ends with one notice line: "Processo concluído com sucesso! " and
// the file (nothing after the text in the cloud edition), "Processo concluído
// com falha: " and the message, or, when the selection has no benefit entry,
// the notice "Não existe informação para gerar o arquivo!" and no file.
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Variant.h"
#include "platform/files/GerarArquivoGenerator.h"
#include "platform/screens/DM.h"

namespace pl {
class TnClientDataSet;
}

// Parameter values of one run.
class TDadosParametros {
 public:
  std::string FACodigoEmpresa;
  std::string FACodigoEstab;
  std::string FACodigoFuncContr;
  std::string FACodigoOutEmp;
  std::string FTipoTomadorObra;
  std::string FACodigoEscalaBeneficio;
  std::string FACodigoTipoBeneficio;
  std::string FATipoBeneficio;
  std::string FADiretorio;
  std::string FADescrDepto;
  std::string FAUsuario;
  std::string FARespArq;
  pl::TDateTime FADataAgendamento = 0;
  pl::TDateTime FADataIncial = 0;
  pl::TDateTime FADataFinal = 0;
  pl::TDateTime FADataPedido = 0;
  pl::TDateTime FADataCredito = 0;
  int FACodigoTipoCartao = 0;
  int FACodigoCliente = 0;
  int FACodDepto = 0;
  int FANumPedido = 0;
  int FASeq = 0;
  int FATipoPedido = 0;
  int FAVersao = 0;
  short FDescrUnidadeFunc = 0;
  std::string FClassiforGan;
};

// The overwrite question for Pasta + Nome when that file exists: "Não"
// raises the platform's cancel text; the other answers go on.
void ConfirmarSubstituicaoArquivo(const std::string& pasta, const std::string& nome);
// The panel's folder with its trailing path delimiter.
std::string PastaComBarra(std::string_view pasta);

class TnExportaLctoBeneficio : public pl::TnDMDovodOroza, public pl::TnDPGerarArquivoGeneratorBase {
 public:
  TnExportaLctoBeneficio();
  ~TnExportaLctoBeneficio() override;

  std::string GetFileNameArquivo() override { return FNomeArquivo; }
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

  // Cleaned for a provider file: letters, digits and blanks, no ",", upper case.
  static std::string LimparTexto(std::string_view texto);
  // A text shorter than n: the number it holds, left-padded with zeros to n
  // (a text that is no number raises); otherwise the text unchanged.
  static std::string PreencherZeros(std::string_view valor, int n);
  // The amount in cents ("###,##0.00" without separators), through PreencherZeros.
  static std::string FormatarValor(double valor, int n);

 protected:
  // Hooks, in the order the run calls them (see the top of this file).
  virtual void CfgGeneratorFile() {}
  virtual void CarregarDados();
  virtual void CriarRecord() {}
  virtual void DestruirCursores();
  virtual void CarregarDadosParametros() {}
  // After the data is read and before the file is named: refuses rows the
  // layout cannot write (raise to refuse). Nothing here.
  virtual void ValidarDados() {}

  void IncrementarSequencial() { ++FSequencial; }
  void ConfigurarProgresso();
  // The current row's value of a column of a dataset, as text ("" for null).
  static std::string Texto(const pl::TnClientDataSet& ds, std::string_view campo);
  // NOMEESTAB of establishment 1 of the company.
  std::string NomeMatriz() const;

  std::unique_ptr<pl::TnClientDataSet> curRespArq;
  std::unique_ptr<pl::TnClientDataSet> curLctoBeneficio;
  std::unique_ptr<pl::TnClientDataSet> curDadosEmpresa;
  int FSequencial = 1;
  std::string FNomeArquivo;
  double FValorTotalPedido = 0;
  std::unique_ptr<TDadosParametros> DadosParametros;
};
