#pragma once
// The payroll cost and indicator statement ("Demonstrativos Gerenciais"):
// the parameter and key records, the dictionary of movement datasets, the
// interfaces of the processor chain, its factory, the movement dataset
// builder and the functions the processors share.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"

// The parameters of one consultation (copied by value into every step).
struct TnParametroConfig {
  int CodigoLayout = 0;
  pl::TDateTime CompetInicial = 0;
  pl::TDateTime CompetFinal = 0;
  std::string Agrupador;  // levels of detail chosen, options 1 to 6
  std::string CodigoEmpresa;
  std::string CodigoEstab;
  std::string ClassifOrgan;  // without single quotes
  std::string CodigoLocalCTb;
  std::string CodigoCentroCusto;
  bool ImprimirPerc = false;
  std::int16_t TipoAnalise = 0;  // 1 horizontal, 2 vertical, 0 not set
  std::string TipoCalculo;
  std::string Contratos;
};

// The key of a movement dataset in the dictionary.
struct TnChave {
  pl::Variant CodigoEmpresa, CodigoEstab, ClassifOrgan, CodigoLocalCTB, CodigoCentroCusto, CodigoCFGLayoutCustoInd,
      CodigoFuncContr, ClassifNivel, TipoDetalhe;
  void Limpar();
  // Hash of every field but the company (lookup3 over the UTF-16 text of
  // each, chained); a key of one run only, never stored.
  std::int32_t GetHashCodeChave() const;
};

// Bob Jenkins' lookup3 hash (hashlittle) of a byte block.
std::uint32_t HashLookup3(const void* dados, std::size_t tamanho, std::uint32_t inicial);

// Movement datasets by key; owns them.
using TnListaDataSetSaldo = std::map<std::int32_t, std::unique_ptr<pl::TnClientDataSet>>;

using TAtualizaProgresso = std::function<void(const std::string& texto)>;

// One step of the chain.
class IGerarSaldoCustoInd {
 public:
  virtual ~IGerarSaldoCustoInd() = default;
  virtual std::shared_ptr<IGerarSaldoCustoInd> Inicializar(const TnParametroConfig& param) = 0;
  virtual std::shared_ptr<IGerarSaldoCustoInd> AtualizaProgresso(TAtualizaProgresso atualiza) = 0;
  // Creates the dictionary when it is missing; works on the dataset of its key.
  virtual std::shared_ptr<TnListaDataSetSaldo>& Executar(std::shared_ptr<TnListaDataSetSaldo>& lista) = 0;
};

// The balance processor: runs the chain into a new dictionary.
class IGerarSaldo {
 public:
  virtual ~IGerarSaldo() = default;
  virtual std::shared_ptr<IGerarSaldo> Inicializar(const TnParametroConfig& param) = 0;
  virtual std::shared_ptr<IGerarSaldo> AtualizaProgresso(TAtualizaProgresso atualiza) = 0;
  virtual std::shared_ptr<TnListaDataSetSaldo> Executar() = 0;
  virtual void AtualizarSaldoAgrupado(pl::TnClientDataSet& dataSet) = 0;
};

// Presentation of a movement field, for the result grid.
struct TnDefinicaoCampoSaldo {
  std::string Dicionario;       // "DICSTR100", "DICVALOR"
  std::string DisplayFormat;    // monthly fields
  std::vector<std::string> PropriedadesSetadas;  // "DisplayLabel", "DisplayFormat"
};
// Row style of a level: bold, default font colour, this background.
struct TnEstiloNivel {
  std::string Valor;  // "0" to "4"
  std::string Cor;    // "$C0DCC0" or a system colour name
  bool Negrito = true;
};

// The movement dataset builder.
class IDataSetSaldo {
 public:
  virtual ~IDataSetSaldo() = default;
  virtual std::shared_ptr<IDataSetSaldo> Inicializar(const TnParametroConfig& param) = 0;
  // A new movement dataset; the caller (the dictionary) owns it.
  virtual std::unique_ptr<pl::TnClientDataSet> CriarDataSet() = 0;
  virtual void DefinirCampos() = 0;
  virtual void SetarDefinicaoFields(pl::TnClientDataSet& dataSet) = 0;
};

class IConsultaCustoIndicadoresFactory {
 public:
  virtual ~IConsultaCustoIndicadoresFactory() = default;
  virtual std::shared_ptr<IGerarSaldo> GerarSaldoSaldoCustoInd(const TnParametroConfig& p) = 0;
  virtual std::shared_ptr<IDataSetSaldo> DataSetSaldo(const TnParametroConfig& p) = 0;
  virtual std::shared_ptr<IGerarSaldoCustoInd> GerarSaldoCalculoEventoEmpresa(const TnParametroConfig& p) = 0;
  virtual std::shared_ptr<IGerarSaldoCustoInd> GerarSaldoCalculoEventoEstab(const TnParametroConfig& p) = 0;
  virtual std::shared_ptr<IGerarSaldoCustoInd> GerarSaldoCalculoEventoClassifOrgan(const TnParametroConfig& p) = 0;
  virtual std::shared_ptr<IGerarSaldoCustoInd> GerarSaldoCalculoEventoCentroCusto(const TnParametroConfig& p) = 0;
  virtual std::shared_ptr<IGerarSaldoCustoInd> GerarSaldoCalculoEventoLocalContabil(const TnParametroConfig& p) = 0;
  virtual std::shared_ptr<IGerarSaldoCustoInd> GerarSaldoCalculoGrupoTipoContrato(const TnParametroConfig& p) = 0;
  virtual std::shared_ptr<IGerarSaldoCustoInd> GerarSaldoCalculoFuncionario(const TnParametroConfig& p) = 0;
  virtual std::shared_ptr<IGerarSaldoCustoInd> GerarSaldoCalculoRegraLayout(const TnParametroConfig& p) = 0;
  virtual std::shared_ptr<IGerarSaldoCustoInd> GerarSaldoCalculoRegraLayoutDet(const TnParametroConfig& p) = 0;
  virtual std::shared_ptr<IGerarSaldo> GerarSaldoAgrupandoUltimoNivel(const TnParametroConfig& p) = 0;
};

// A new factory (it has no state).
std::shared_ptr<IConsultaCustoIndicadoresFactory> nMoxConsultaCustoIndicadoresFactory();

// Builds movement datasets: the fifteen fixed fields, then "Valor"mmyyyy and
// "Percentual"mmyyyy of each month of the period.
class TnMoxOConsultaMovimentoDataSetSaldo : public IDataSetSaldo,
                                            public std::enable_shared_from_this<TnMoxOConsultaMovimentoDataSetSaldo> {
 public:
  static std::shared_ptr<IDataSetSaldo> New();
  std::shared_ptr<IDataSetSaldo> Inicializar(const TnParametroConfig& param) override;
  std::unique_ptr<pl::TnClientDataSet> CriarDataSet() override;
  void DefinirCampos() override;
  void SetarDefinicaoFields(pl::TnClientDataSet& dataSet) override;

  // The months of the period (first days), ascending.
  static std::vector<pl::TDateTime> Meses(pl::TDateTime inicial, pl::TDateTime final);
  // The presentation applied to a dataset (by field name) and the level styles.
  static const std::map<std::string, TnDefinicaoCampoSaldo>& Definicoes(const pl::TnClientDataSet& ds);
  static const std::vector<TnEstiloNivel>& EstilosNivel();

 private:
  TnParametroConfig FParam;
  pl::TnClientDataSet* cdsSaldo = nullptr;
  std::unique_ptr<pl::TnClientDataSet> FNovo;
};

// The functions the processors share (one object per process).
class TnMoxOFuncoesConsultaCustoInd {
 public:
  TnParametroConfig FParam;

  static std::string GetFieldNamePeriodo(std::string_view fieldName, pl::TDateTime data);
  // Nature of the layout line of that classification (the last of equal
  // ones); 3 when none.
  std::uint8_t PegarNaturezaLayout(std::string_view classificacao) const;
  // The classification up to its nth dot (0: "", beyond: whole).
  static std::string PegarClassificacao(std::string_view classificacao, std::uint16_t nivel);
  static std::uint16_t PegarNivelClassif(std::string_view classificacao);
  std::uint16_t TemNivelAnalitico(std::string_view classificacao) const;
  pl::Variant PegarValorCampoCodigoEstab(const pl::Variant& v) const { return Opcao(1, v); }
  pl::Variant PegarValorCampoCodigoClassifOrgan(const pl::Variant& v) const { return Opcao(2, v); }
  pl::Variant PegarValorCampoCodigoLocalCTB(const pl::Variant& v) const { return Opcao(3, v); }
  pl::Variant PegarValorCampoCodigoCentroCusto(const pl::Variant& v) const { return Opcao(4, v); }
  pl::Variant PegarValorCampoCodigoCFGLayoutCustoInd(const pl::Variant& v) const { return Opcao(5, v); }
  pl::Variant PegarValorCampoCodigoGrupoTipoContr(const pl::Variant& v) const { return Opcao(5, v); }
  pl::Variant PegarValorCampoCodigoFuncContr(const pl::Variant& v) const { return Opcao(6, v); }

 private:
  pl::Variant Opcao(int n, const pl::Variant& v) const;
};
TnMoxOFuncoesConsultaCustoInd& nMoxFuncoesConsultaCustoInd();

// The factory makes the step of that processor class with `criar` (an empty
// function restores its own); the processors register themselves so.
void RegistrarPassoCustoInd(const std::string& classe, std::function<std::shared_ptr<IGerarSaldoCustoInd>()> criar);

// The chain's own processor of that class (nullptr for one not built).
std::shared_ptr<IGerarSaldoCustoInd> CriarProcessadorCustoInd(const std::string& classe);
// Regroups a result dataset to the levels chosen in `param.Agrupador`.
void AtualizarSaldoAgrupadoCustoInd(const TnParametroConfig& param, pl::TnClientDataSet& ds);
