#pragma once
// The reports of one step of an automated run: for every company that
// finished the step's prerequisite, each report the configuration lists for
// the step is written as a PDF file in the run's folder, its outcome noted in
// the run's tree, and the files meant for the portals registered.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/brand/CalcAutoFendo.h"
#include "platform/core/Enums.h"
#include "platform/core/Variant.h"
#include "platform/screens/DM.h"

namespace pl {
class TLoteArquivos;
}

namespace pl {
class TnAviso;
class TnClientDataSet;
class TFieldMap;
}  // namespace pl

namespace staffdesk {

class TnMoxDPGeraRRCalcAutomatizado : public pl::TnDMDovodOroza {
 public:
  TnMoxDPGeraRRCalcAutomatizado();
  ~TnMoxDPGeraRRCalcAutomatizado() override;
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

  // Judges a produced file (its path, or the export's failure text) and
  // registers it when its report goes to the portals.
  void VerificarArquivoGerado(const std::string& AArquivo, const std::string& APrefixoMsg,
                              const std::string& AEmailFunc, int ACodigoFuncContr);

 private:
  void Preparar();
  void Gerar();
  void GerarEmpresa();
  // Writes one report file; the path, or "Erro ao salvar arquivo" and the
  // reason in `erro`.
  std::string ProduzirArquivo(const std::vector<std::string>& parametros, const std::string& nomeBase,
                              std::string& erro);
  // One report file as ProduzirArquivo writes it, into `lote` (published at
  // its Concluir) when one is given; the report writer's lines in
  // `mensagens`, for the caller to list.
  struct TArquivoProduzido {
    std::string Arquivo;  // empty: nothing to print
    std::string Erro;
    std::vector<std::string> Mensagens;
    std::size_t NumeroLote = 0;
    bool NoLote = false;
  };
  TArquivoProduzido Produzir(const std::vector<std::string>& parametros, const std::string& nomeBase,
                             pl::TLoteArquivos* lote);
  void GerarArquivo(const std::vector<std::string>& parametros, const std::string& nomeBase,
                    const std::string& email, int contrato);
  void GerarHoleritesPorFuncionario();
  bool GerarGuiaGPS();  // false: the step ends for every company
  void GerarGuiasEstab();
  void GerarGuiaCodigoBarras();
  void ErroGravacao(const std::string& erro);
  // The registration of a file with the values of the step and company.
  pl::TnArquivoFendo ArquivoFendo(const std::string& arquivo) const;
  std::vector<std::string> Parametros() const;
  std::string Coluna(std::string_view coluna) const;
  std::string Configuracao(const char* campo) const;
  std::string ListaRelatorios() const;
  bool EnviaFendo() const;
  std::string TipoEnvio() const;
  std::string Relatorio(const char* coluna) const;
  int CodigoConfig() const;
  int CodigoEmpresa() const;
  std::string CodigoPerCalculoBase() const;
  std::string Empresa(const char* coluna) const;
  pl::TFieldMap* MapaEtapa() const;

  pl::TnEtapaCalcAuto FEtapa = pl::tNenhum;
  pl::TDateTime FCompetencia = 0;
  pl::TDateTime FDataCompetencia = 0;
  std::unique_ptr<pl::TnAviso> FMsgRelatorio;
  std::unique_ptr<pl::TnClientDataSet> FCurConfigs;
  std::unique_ptr<pl::TnClientDataSet> FCurParams;
  std::unique_ptr<pl::TnClientDataSet> FCurEmpresas;
  std::unique_ptr<pl::TnClientDataSet> FCurPeriodoCalculoBase;
  int FCodigoRelatorio = 0;

  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
