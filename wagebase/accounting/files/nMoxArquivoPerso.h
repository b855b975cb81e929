/*
 * Describes an export whose columns come from stored configuration instead of code.
 * TDadosArquivoPerso bundles the optional layout row with the lookup tables for names and
 * descriptions, so the generator can work from one block of data. LerDadosArquivoPerso and the
 * constructor's TFonte argument share the same signature, which lets a caller supply that data
 * from another source. TnMoxArquivoPerso plugs into the hooks of TnGeneratorArqBase, and its own
 * helpers take a pl::TnRegistroLayoutContabil to tell which kind of record they are building or
 * filling.
 */
#pragma once
// The accounting file a company configures itself (layout 67): records,
// fields and values taken from LAYOUTARQCONTABILIZACAO.
#include <map>
#include <optional>
#include <tuple>

#include "platform/brand/LayoutContabil.h"
#include "wagebase/accounting/files/nMoxOGerarArqTxtCtb.h"

namespace pl {
// A forward declaration is enough here because this header only handles pointers to the class.
class TnClientDataSet;
}

// A row of LAYOUTARQCONTABILIZACAO.
struct TLayoutArqContabil {
  // Optional, so a layout without a file name can be told apart from one whose name is an empty
  // text.
  std::optional<std::string> NomeArq;
  int FormatoArquivo = 0;  // 0 text, 1 XML, 2 workbook
  int TipoArq = 1;         // 1 fixed positions, 2 delimited
  std::string CaracterDelimitator;
  std::string NaturezaLctoCredito, NaturezaLctoDebito, NaturezaLctoPartidaDobrada;
  bool ConsiderarRateio = false;
  bool PartidaDobrada = false;
  int GerarCabSeparadoLanc = 0;
  // Header, trailer and footer each come as a pair: the plain layout and its Gerencial
  // counterpart.
  std::string LayoutCabecalho, LayoutCabecalhoGerencial, LayoutTrailler, LayoutTraillerGerencial, LayoutRodape,
      LayoutRodapeGerencial;
  int QtdeContasLinha = 0;
};

// What the layout's values are read from.
struct TDadosArquivoPerso {
  std::optional<TLayoutArqContabil> Layout;  // none: no layout row
  struct TEstab {
    std::string NomeEmpresa, NomeEstab, NomeFantasia, InscrFederal;
  };
  std::map<std::pair<int, int>, TEstab> Empresa;                       // (company, establishment)
  std::map<std::int64_t, std::pair<std::string, int>> Eventos;         // code -> description, TIPOEVENTO
  std::map<std::pair<int, int>, std::pair<std::string, std::string>> Funcionarios;  // (company, contract) -> name, CPF
  std::map<std::int64_t, std::string> Terceiros;
  std::map<int, std::string> OutrasEmpresas;
  std::map<std::pair<int, std::int64_t>, std::string> PlanoEspec;     // (company, account) -> DESCRCONTA
  // The cost centre is a double and part of the key, so a lookup only hits on exact equality.
  // Whole-number codes up to 2^53 are held exactly; a code that went through fractional arithmetic
  // may miss.
  std::map<std::pair<int, double>, std::string> CentroCusto;          // (company, cost centre) -> DESCRCENTROCUSTO
  bool RateioGerencial = true;  // the company's RATEIOGERENCIAL (no row: true)
};

// Reads them for a company and a layout code (0: the company's layout).
TDadosArquivoPerso LerDadosArquivoPerso(int codigoEmpresa, int codigoLayout);

class TnMoxArquivoPerso : public TnGeneratorArqBase {
 public:
  using TFonte = std::function<TDadosArquivoPerso(int codigoEmpresa, int codigoLayout)>;

  TnMoxArquivoPerso(TContabiliza* ctb, pl::TDateTime dataInicial, pl::TDateTime dataFinal, pl::TDateTime dataLcto,
                    int codigoEmpresa, int codigoPerCalculo, std::string numDoc, std::string path,
                    pl::TnClientDataSet* curPlanoEspecifico, int codigoLayout, TFonte fonte = {});
  ~TnMoxArquivoPerso() override;

  using TnGeneratorArqBase::Executar;
  // Overrides the overload without arguments. The using-declaration above keeps the base's other
  // overloads callable, because a member of the same name would otherwise hide them.
  void Executar() override;
  // The separate header file's name ("" when there is none).
  std::string FileNameCab() const;
  int CountRegTotal() const { return FCountRegTotal; }

 protected:
  void ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) override;
  // Empty on purpose of the design: no fixed columns exist for entries or sub-entries, since the
  // columns depend on the configured fields.
  void CriarFieldsLctoCtb(pl::TRecord*) override {}
  void CriarFieldsLctoGer(pl::TRecord*) override {}
  void CriarRecords(pl::TRecord* pai) override;
  void ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  void ProcessaRecordLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;

  // Takes the generator as an argument, so it is not tied to one member and can serve the main
  // file as well as FGeneratorCab.
  void ConfigurarArquivo(pl::TGeneratorFile& gerador, const std::string& sufixo);
  pl::TRecord* CriarCampos(pl::TGeneratorFile& gerador, pl::TRecord* pai, pl::TnRegistroLayoutContabil registro);
  void PreencherRegistro(pl::TRecord* rec, pl::TnRegistroLayoutContabil registro);
  void OnNeedDataArq(pl::TRecord* rec, pl::TnRegistroLayoutContabil registro, bool& skip);
  void OnNeedDataHeaderGer(pl::TRecord* rec, bool& skip);
  void ControlarPartida();
  static std::string PegarDescrRegistro(pl::TnRegistroLayoutContabil registro);

  // Field values.
  pl::Variant PegarValorFormula(const pl::TConfigCampoLayoutContabil& campo);
  void PreencherCampo(pl::TRecord* rec, const pl::TConfigCampoLayoutContabil& campo);
  bool PegarValorLctoDebito() const;
  bool PegarValorLctoCredito() const;
  bool TemConfigGerencialCCDebito() const;
  bool TemConfigGerencialCCCredito() const;
  bool TemLancamentoCCDebito(bool flag) const;
  const TContabilizaLctGer* Ger() const;
  pl::Variant PegarContaDebito() const;
  pl::Variant PegarContaCredito() const;
  std::string PegarNaturLcto() const;
  double PegarConta(const std::string& codigo) const;
  std::string PegarDescricaoConta(const std::string& codigo) const;
  std::string PegarDescricaoCentroCusto() const;
  std::string PegarDescricaoTipoEvento() const;
  std::string Formatar(double x, const pl::TConfigCampoLayoutContabil& campo) const;
  // Receives the text by value and so works on its own copy; the caller must use the returned
  // string.
  std::string PosProcessar(std::string texto, const pl::TConfigCampoLayoutContabil& campo) const;

  int FCodigoPerCalculo = 0;
  int FCountReg = 1;
  int FCountRegTotal = 0;
  pl::TDateTime FDataIncial = 0, FDataFinal = 0;
  std::string FNumDoc;
  pl::TnClientDataSet* FCurPlanoEspecifico = nullptr;
  TDadosArquivoPerso FDados;
  TLayoutArqContabil FLayout;
  pl::TListaCampoLayoutContabil FListaCampo;
  // Null until a separate header generator is created, so test it before use.
  std::unique_ptr<pl::TGeneratorFile> FGeneratorCab;
  // The key is the address of the configuration object, not its content. An entry is valid only
  // while that object stays where it is, so do not copy, reorder or resize its container once this
  // map is filled.
  std::map<const pl::TConfigCampoLayoutContabil*, pl::TColuna*> FColunas;  // the column of each field
  int FCodigoEstabNome = 1;  // establishment of the file name
};
