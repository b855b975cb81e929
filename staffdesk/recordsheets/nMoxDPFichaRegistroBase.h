#pragma once
// The employee record sheet's data: TnMoxFichaRegistroBase gathers, for a
// selection of companies, groups, establishments and contracts, the head of
// every contract and its histories into 29 in-memory datasets, one loader
// per dataset.
//
// How a caller uses it: derive, answer SepararPorLocal (false: one row per
// history row, as the interactive sheet shows it; true: one row per history
// row and location row, as the printed sheets keep it), call
// DataModuleCreate (CriarDM does), set the interval properties and
// Historicos, then call CarregarFuncionarios and the loaders of the chosen
// histories. A loader whose history is not in Historicos leaves its dataset
// alone; any loader may be called again and empties its dataset first.
//
// Every query serves the whole selection; each history row is tied to the
// contract's location row (FUNCLOCAL) in force at its date and to the next
// transfer (see the .cpp, "location rules"), and the copy steps keep one row
// per lookup key. Interval texts are selection texts ("1..3;7"), empty for
// every value.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/DM.h"

enum TnHistorico : std::uint8_t {
  hiDesconhecido,
  hiSalario,
  hiAfastamentos,
  hiFerias,
  hiValoresSindicais,
  hiCargos,
  hiEscalas,
  hiCargaHoraria,
  hiLocaisFiliais,
  hiEstabilidades,
  hiDependentes,
  hiAdicionais,
  hiAnotacoes,
  hiExamesMedicos,
  hiComplementar,
  hiProfessor,
  hiAnuidade,
  hiLocalContabil,
  hiSeguro,
  hiSeguroProporcional,
  hiSindicato,
  hiRescisao,
  hiContratoAnt,
  hiCipa,
  hiFuncCTPS,
  hiCTPSDigital
};

// A set of histories as a 32-bit mask (bit n: the value of ordinal n).
class TnHistoricos {
 public:
  constexpr TnHistoricos() = default;
  constexpr TnHistoricos(std::initializer_list<TnHistorico> l) {
    for (TnHistorico h : l) Incluir(h);
  }
  constexpr void Incluir(TnHistorico h) { mascara_ |= 1u << h; }
  constexpr void Excluir(TnHistorico h) { mascara_ &= ~(1u << h); }
  constexpr bool Contem(TnHistorico h) const { return (mascara_ >> h) & 1u; }
  constexpr std::uint32_t Mascara() const { return mascara_; }
  static TnHistoricos Todos();  // every value from hiSalario to hiCTPSDigital

 private:
  std::uint32_t mascara_ = 0;
};

// The picture format of stored photo bytes, by their leading bytes. The
// datasets carry the bytes; an unknown format draws an empty picture.
enum class TnFormatoFoto : std::uint8_t { Desconhecido, Jpeg, Png, Bmp, Gif };
TnFormatoFoto PegarFormatoFoto(std::string_view bytes);

class TnMoxFichaRegistroBase : public pl::TnDMDovodOroza {
 public:
  TnMoxFichaRegistroBase();
  ~TnMoxFichaRegistroBase() override;

  void DataModuleCreate() override;  // prepares the datasets
  void DataModuleDestroy() override;
  void Executar() override;  // inherited step, then reads gHoraCent

  // --- properties ---------------------------------------------------------------
  pl::TDateTime DataInicialAdmissao = 0;  // carried for the printed variants
  pl::TDateTime DataFinalAdmissao = 0;
  TnHistoricos Historicos;
  std::string Parentesco;  // interval of dependant kinships (printed variants)
  std::string TipoGRCS;    // union contribution types, ";"-separated
  bool ImprimeOBS = false;
  bool ListarDemitidos = false;
  std::string CodigoEmpresa;  // interval; configuration look-ups read it as one code
  std::string CodigoEstab;
  std::string ClassifOrgan;  // organisation-chart classifications (text interval)
  std::string CodigoFuncContr;
  std::string CodigoSind;
  std::string CodigoTipoContr;
  std::string CodigoGrupoProc;  // processing groups of companies

  // --- datasets -----------------------------------------------------------------
  pl::TnClientDataSet cdsFuncionarios{"cdsFuncionarios"};
  pl::TnClientDataSet cdsFuncPessoaFoto{"cdsFuncPessoaFoto"};
  pl::TnClientDataSet cdsFuncLocais{"cdsFuncLocais"};
  pl::TnClientDataSet cdsFuncLocaisAnterior{"cdsFuncLocaisAnterior"};
  pl::TnClientDataSet cdsFuncContrAnt{"cdsFuncContrAnt"};
  pl::TnClientDataSet cdsFuncComplementar{"cdsFuncComplementar"};
  pl::TnClientDataSet cdsFuncCTPS{"cdsFuncCTPS"};
  pl::TnClientDataSet cdsAnotacoesCTPSDigital{"cdsAnotacoesCTPSDigital"};
  pl::TnClientDataSet cdsFuncSalario{"cdsFuncSalario"};
  pl::TnClientDataSet cdsFuncCargos{"cdsFuncCargos"};
  pl::TnClientDataSet cdsFuncEscalas{"cdsFuncEscalas"};
  pl::TnClientDataSet cdsFuncCargaHoraria{"cdsFuncCargaHoraria"};
  pl::TnClientDataSet cdsFuncAdicional{"cdsFuncAdicional"};
  pl::TnClientDataSet cdsFuncProfessor{"cdsFuncProfessor"};
  pl::TnClientDataSet cdsFuncAnuidade{"cdsFuncAnuidade"};
  pl::TnClientDataSet cdsFuncHistAnuidade{"cdsFuncHistAnuidade"};
  pl::TnClientDataSet cdsFuncLocalCtb{"cdsFuncLocalCtb"};
  pl::TnClientDataSet cdsFuncAfastamento{"cdsFuncAfastamento"};
  pl::TnClientDataSet cdsFuncFerias{"cdsFuncFerias"};
  pl::TnClientDataSet cdsFuncRescisao{"cdsFuncRescisao"};
  pl::TnClientDataSet cdsFuncEstabilidade{"cdsFuncEstabilidade"};
  pl::TnClientDataSet cdsFuncAnotacao{"cdsFuncAnotacao"};
  pl::TnClientDataSet cdsFuncExameMedico{"cdsFuncExameMedico"};
  pl::TnClientDataSet cdsFuncCipa{"cdsFuncCipa"};
  pl::TnClientDataSet cdsFuncDependente{"cdsFuncDependente"};
  pl::TnClientDataSet cdsFuncSeguro{"cdsFuncSeguro"};
  pl::TnClientDataSet cdsFuncSeguroProporcional{"cdsFuncSeguroProporcional"};
  pl::TnClientDataSet cdsFuncSindicato{"cdsFuncSindicato"};
  pl::TnClientDataSet cdsValoresSindicais{"cdsValoresSindicais"};

  // --- filter fragments (alias, whether a condition precedes) ----------------------
  virtual std::string FiltroCodigoEmpresa(std::string_view alias, bool comAnd);
  virtual std::string FiltroCodigoEstab(std::string_view alias, bool comAnd);
  virtual std::string FiltroClassifOrgan(std::string_view alias, bool comAnd);
  virtual std::string FiltroCodigoFuncContr(std::string_view alias, bool comAnd);
  virtual std::string FiltroCodigoSind(std::string_view alias, bool comAnd);
  virtual std::string FiltroCodigoTipoContr(std::string_view alias, bool comAnd);
  // The companies of the groups as a condition on the contract's company:
  // never multiplies rows.
  virtual std::string FiltroCodigoGrupoProc(std::string_view alias, bool comAnd);
  virtual std::string FiltroParentesco(std::string_view alias, bool comAnd);

  virtual bool SepararPorLocal() = 0;

  // --- copy steps: FDados into the dataset -----------------------------------------
  virtual void CopiarSalarios();
  virtual void CopiarCargos();
  virtual void CopiarCTPS();
  virtual void CopiarCipa();
  virtual void CopiarLocais();
  virtual void CopiarLocaisAnteriores();
  virtual void CopiarAdicionais();
  virtual void CopiarCargaHoraria();
  virtual void CopiarEscalas();
  virtual void CopiarEstabilidades();
  virtual void CopiarFuncionarios();
  virtual void CopiarValoresSindicais();
  virtual void CopiarFerias();
  virtual void CopiarDependentes();
  virtual void CopiarContratosAnteriores();
  virtual void CopiarAnotacoes();
  virtual void CopiarAfastamentos();
  virtual void CopiarAnotacoesCTPSDigital();

  // --- loaders ------------------------------------------------------------------------
  virtual void CarregarLocaisAnteriores();
  // ManterContrato false drops the contract interval for this query only;
  // TodosLocais true gives one row per type-1 location, false the first.
  virtual void CarregarFuncionarios(bool ManterContrato, bool TodosLocais);
  virtual void CarregarSalarios();
  virtual void CarregarAfastamentos();
  virtual void CarregarFerias();
  virtual void CarregarValoresSindicais();
  virtual void CarregarCargos();
  virtual void CarregarCipa();
  virtual void CarregarCTPS();
  virtual void CarregarEscalas();
  virtual void CarregarCargaHoraria();
  virtual void CarregarLocais();
  virtual void CarregarEstabilidades();
  virtual void CarregarHistAnuidade();
  virtual void CarregarDependentes();
  virtual void CarregarAdicionais();
  virtual void CarregarAnotacoes();
  virtual void CarregarExamesMedicos();
  virtual void CarregarComplementar();
  virtual void CarregarProfessor();
  virtual void CarregarAnuidade();
  virtual void CarregarLocalContabil();
  virtual void CarregarSeguros();
  virtual void CarregarSegurosProporcionais();
  virtual void CarregarSindicatos();
  virtual void CarregarRescisao();
  virtual void CarregarFoto();
  virtual void CarregarContratosAnteriores();
  virtual void CarregarAnotacoesCTPSDigital();

  // --- helpers ------------------------------------------------------------------------
  // The text with every "%0:s" replaced by the joins and conditions of the
  // selection (union join, where clause).
  std::string MontarSQL(std::string_view sql);
  std::string MontarSQLDependentes(std::string_view sql);
  // SISTEMAANUIDADE of the company's configuration; 3 without a row or value.
  std::uint8_t PegarSistemaAnuidade();
  void PrepararDataSets();
  // Coded text values replaced by their option texts.
  void TraduzirCodigos(pl::TnClientDataSet& ds);
  // Empties the target and appends every source row, field by field by name.
  void CopiarRegistros(pl::TnClientDataSet& origem, pl::TnClientDataSet& destino);
  static bool DataValida(pl::TDateTime d);
  // Weekday name and order (Monday 1 ... Sunday 7) for a weekday number
  // (Sunday = 1).
  static std::pair<std::string, int> NomeDiaSemana(int diaSemana);
  // An hour quantity in minutes as text: "hh:mm", or hundredths of hours
  // ("8,50") when gHoraCent is "1".
  std::string TextoHora(const pl::Variant& minutos) const;

 protected:
  std::string FHoraCent;
  std::unique_ptr<pl::TnClientDataSet> FDados;
  struct Chaves;
  std::unique_ptr<Chaves> FChaves;  // keys of the copy that runs

  // Runs the composed query into FDados.
  void AbrirDados(std::string_view sql);
  // Names in the message tree every location row of the selection that gave
  // no main row, with the rows its registration lacks.
  void AvisarForaDaFicha(const std::string& condicaoLocal, bool ManterContrato);
  // Lookup-and-append: true when the dataset holds no row for the key of the
  // current FDados row (history key or per-location key, by SepararPorLocal),
  // and the caller appends one.
  // The keys are kept in a set for the whole copy (seeded from the rows the
  // dataset already holds), so that appending stays cheap on big selections.
  bool ChaveNova(pl::TnClientDataSet& ds, std::initializer_list<const char*> chaveHistorico,
                 std::initializer_list<const char*> chaveLocal);
  // The same with the key values given (in the order of the dataset's key).
  bool ChaveNova(pl::TnClientDataSet& ds, const std::vector<const char*>& campos,
                 const std::vector<pl::Variant>& valores);
  // Records the key of the row just posted, as the dataset holds it.
  void RegistrarChave(pl::TnClientDataSet& ds);
  // Forgets the keys of the last copy step (each copy step starts with it).
  void LimparChaves();
  // Copies into the current appended row every field whose name FDados also has.
  void CopiarCamposIguais(pl::TnClientDataSet& ds);
  // The work-time copy of rows made of a schedule row with its location
  // (`locais`) and a day of that schedule (`dias`), the two cursors standing
  // on them (the same dataset when one query gave both); `percorrer` moves
  // them to each row in turn and calls the copy of one row.
  void CopiarCargaHorariaDe(pl::TnClientDataSet& locais, pl::TnClientDataSet& dias,
                            const std::function<void(const std::function<void()>&)>& percorrer);
  // The work-time history from `sqlLocais`, the schedule rows with their
  // locations (company, establishment, contract, start, schedule, location
  // date, sorted so): the days of their schedules are read once, and each
  // day of a schedule row's schedule, with its details, is given once per
  // location, as one query joining the days would sort them.
  void CarregarCargaHorariaPorDia(TnHistorico historico, const std::string& sqlLocais);

  // The shape every history loader shares: nothing when `historico` is not
  // selected; otherwise the dataset is prepared (before the query, or after
  // it with `prepararDepois`), the composed query runs into FDados, `copiar`
  // copies it, and FDados is freed in every case.
  void CarregarHistorico(TnHistorico historico, pl::TnClientDataSet& ds, const std::string& sql,
                         const std::function<void()>& copiar, bool prepararDepois = false);
  // The copy every keyed history shares: each FDados row whose key is new is
  // appended, filled by `preencher` (default: the fields FDados also has),
  // posted and its key kept; the coded texts are translated after the last
  // row when `traduzir`.
  using TnPreencher = std::function<void(pl::TnClientDataSet& origem, pl::TnClientDataSet& destino)>;
  void CopiarNovos(pl::TnClientDataSet& ds, std::initializer_list<const char*> chaveHistorico,
                   std::initializer_list<const char*> chaveLocal, const TnPreencher& preencher = {},
                   bool traduzir = true);
  // The head query with `condicaoLocal` (" AND ..." on FL, the contract's
  // location rows of type 1, and FC) choosing the location rows that give
  // head rows, each with the data in force at its date.
  void CarregarFuncionariosNosLocais(bool ManterContrato, const std::string& condicaoLocal);
  // The contribution types of TipoGRCS as integers 1 to 5 ("" → none: every
  // type); raises naming the text when it is anything else.
  std::vector<int> TiposGRCS() const;

 private:
  std::string MontarCondicoes();
  void CopiarLinhaFuncionario();
  // The same with the pairs of fields (sheet, FDados) of ParesFuncionario,
  // looked up once for every row.
  void CopiarLinhaFuncionario(const std::vector<std::pair<pl::TField*, const pl::TField*>>& pares);
  std::vector<std::pair<pl::TField*, const pl::TField*>> ParesFuncionario();
};
