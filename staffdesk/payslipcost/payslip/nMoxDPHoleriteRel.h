#pragma once
// The payslip screens: the run that reads the calculated payroll, has every
// employee refined into lines, lays them out in sheets, totals the sheets,
// converts the currency, drops payslips with zero net pay and makes the
// copies (the base), the graphic payslip and the payslip for envelope-folding
// machines. The five print datasets go to the report output.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/data/ClientDataSet.h"
#include "platform/screens/DM.h"
#include "staffdesk/payslipcost/payslip/nMoxHoleriteModelo.h"
#include "staffdesk/payslipcost/payslip/nMoxOConsultasHolerite.h"
#include "staffdesk/payslipcost/payslip/nMoxOParamEnvelopePgto.h"

class TnMoxOCotacaoMoeda;
class TnMoxRefinaDadosHoleriteBase;
class TnMoxOReplicadorDataset;

// The report the print datasets go to.
extern const char* const kRelatorioHolerite;  // "nmoxRRHolerite"

class TnMoxDPHoleriteRelBase : public pl::TnDMDovodOroza {
 public:
  TnMoxDPHoleriteRelBase();
  ~TnMoxDPHoleriteRelBase() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  // Tests: called after each payslip is laid out (how many so far), where a
  // signal would arrive between two contracts.
  static inline std::function<void(int)> AoMontarHolerite;
  std::span<const pl::ParamItemDef> FormParams() const override;
  void ValidarDado() override;
  void Executar() override;

  // Print datasets; their rows stay after a run.
  pl::TnClientDataSet cdsPrincipal{"cdsPrincipal"};
  pl::TnClientDataSet cdsEvento{"cdsEvento"};
  pl::TnClientDataSet cdsTotais{"cdsTotais"};
  pl::TnClientDataSet cdsProventos{"cdsProventos"};
  pl::TnClientDataSet cdsDescontos{"cdsDescontos"};

 protected:
  virtual void AjustarLinhas() = 0;
  virtual void RefinarHolerites() = 0;
  // After the copies: numbering that depends on the final header rows.
  virtual void NumerarEnvelopes() {}
  // Extra columns of the totals dataset.
  virtual void ColunasTotais(pl::TnClientDataSet&) {}

  void CriarDataSetsImpressao();
  void EsvaziarDataSetsImpressao();
  void Rodar();
  // Names each contract of the period that prints no payslip and why; true
  // when some payslip prints.
  bool NomearOmitidos();
  // The companies the items may print payslips of.
  std::vector<int> EmpresasDosHolerites();
  void Indexar();
  void Liberar();

  std::unique_ptr<TnMoxOParamEnvelopePgto> FParametros;
  std::unique_ptr<TnMoxOCotacaoMoeda> FCotacao;
  std::unique_ptr<TnMoxOConsultasHolerite> FConsultas;  // the working datasets
  TnMoxListaFuncionariosHolerite FFuncionarios;
};

class TnMoxDPHoleriteRelGrafico : public TnMoxDPHoleriteRelBase {
 public:
  TnMoxDPHoleriteRelGrafico();
  ~TnMoxDPHoleriteRelGrafico() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;

 protected:
  void AjustarLinhas() override;
  void RefinarHolerites() override;
  virtual int LinhasPorFolha() const;
  void ColunasTotais(pl::TnClientDataSet& ds) override;

 private:
  bool QuebraTomador() const;
  void EscreverLinha(const TnMoxHoleriteEvento& ALinha);
  void ContarLinha(int ATipo);
  void NumerarLinha();
  void NovaFolha(bool ARenumerar);
  void AbrirTomador(const TnMoxHoleriteTomador& ATomador);
  void LinhaEmBranco(int ATipo);
  void CompletarFolha();
  void CompletarColunas();
  bool FolhaCheia() const;

  int FNumeroLinhaEvento = 0;
  int FNumeroFolha = 0;
  int FNumeroLinhaDesconto = 0;
  int FNumeroLinhaProvento = 0;
  int FUltimoTipo = 0;
  int FLinhas = 0;  // LinhasPorFolha of the run
  bool FDuasColunas = false;
  bool FTomadores = false;
  TnMoxHoleriteFuncionario* FFuncAtual = nullptr;
  const TnMoxHoleriteTomador* FTomatorAtual = nullptr;
  TnMoxHoleriteEvento* FEventoAtual = nullptr;
  std::unique_ptr<TnMoxOReplicadorDataset> FReplicador;
  std::unique_ptr<TnMoxRefinaDadosHoleriteBase> FRefinadorRateio, FRefinadorProfessor, FRefinadorSemQuebras;
};

class TnMoxDPHoleriteRelEnvelopadora : public TnMoxDPHoleriteRelGrafico {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);

 protected:
  int LinhasPorFolha() const override { return 25; }
  void NumerarEnvelopes() override;
};
