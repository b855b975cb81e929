/*
 * Declares the export class, its parameters and three field maps, one for each query it runs. The
 * class opens the cursors, holds a pointer to the map of each, and copies values from the maps
 * into the output records. Cursors and map pointers are filled during Executar and emptied at its
 * end, while the parameters stay until the next run resets them.
 */
#pragma once
// Sodexo transport-voucher card order: the company line, the delivery line,
// one collaborator line per employee and transport line of the voucher days
// calculated for the period, and the closing line.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "platform/data/ClientDataSet.h"
#include "platform/files/GerarArquivoGenerator.h"
#include "platform/screens/DM.h"

// Each name must match a column or alias of the establishment query, apart from case.
// DESCRTIPOLOGR, for example, is renamed in the SQL to fit DescrTipoLograd.
class TMapVTSodexoEmpresa : public pl::TFieldMap {
 public:
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"}, CodigoEstab{this, "CodigoEstab"},
      NomeEstab{this, "NomeEstab"}, NomeMunic{this, "NomeMunic"}, DescrTipoLograd{this, "DescrTipoLograd"},
      EnderecoEstab{this, "EnderecoEstab"}, NumEnderEstab{this, "NumEnderEstab"},
      ComplEnderEstab{this, "ComplEnderEstab"}, BairroEnderEstab{this, "BairroEnderEstab"},
      NomePreposto{this, "NomePreposto"}, SiglaEstado{this, "SiglaEstado"}, CepEnderEstab{this, "CepEnderEstab"};
};

// QtdeDia is the count of distinct voucher dates in the period, while QtdeUtil is the quantity
// taken from the scale.
class TMapVTSodexoInformacoesColaborador : public pl::TFieldMap {
 public:
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"}, CodigoFuncContr{this, "CodigoFuncContr"},
      DescrCargo{this, "DescrCargo"}, CodigoLinhaVT{this, "CodigoLinhaVT"}, NumeroCartaoVT{this, "NumeroCartaoVT"},
      OutrasInf{this, "OutrasInf"}, QtdeUtil{this, "QtdeUtil"}, Valor{this, "Valor"}, QtdeDia{this, "QtdeDia"};
};

// A contract has one row per matching dependent, and such rows differ in NomeDepend.
class TMapVTSodexoInformacoesFuncPessoa : public pl::TFieldMap {
 public:
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"}, CodigoFuncContr{this, "CodigoFuncContr"},
      NomeFunc{this, "NomeFunc"}, DataNasc{this, "DataNasc"}, CPFFunc{this, "CPFFunc"}, Sexo{this, "Sexo"},
      NumeroRG{this, "NumeroRG"}, SiglaEstadoRG{this, "SiglaEstadoRG"}, EmissRG{this, "EmissRG"},
      SiglaOrgaoEmissor{this, "SiglaOrgaoEmissor"}, DescrTipoLograd{this, "DescrTipoLograd"},
      EnderFunc{this, "EnderFunc"}, NumeroEnder{this, "NumeroEnder"}, ComplEnder{this, "ComplEnder"},
      BairroFunc{this, "BairroFunc"}, NomeMunic{this, "NomeMunic"}, SiglaEstado{this, "SiglaEstado"},
      CepFunc{this, "CepFunc"}, EnderEletr{this, "EnderEletr"}, DDDCelular{this, "DDDCelular"},
      DDDFone{this, "DDDFone"}, NumeroCelular{this, "NumeroCelular"}, NumeroFone{this, "NumeroFone"},
      EstadoCivil{this, "EstadoCivil"}, NomeDepend{this, "NomeDepend"};
};

// Form values of one run. A zero date or number stands for input left blank, and a zero number
// also for text that is not numeric.
struct TParametrizacao {
  pl::TDateTime DataInicial = 0, DataFinal = 0, DataEntregaPedido = 0, DataCreditoCartao = 0;
  int CodigoCliente = 0;
  std::string CodigoDepartamento, NomeDepartamento;
  int NumeroPedido = 0, TipoPedido = 0, NumeroSequenciaArquivo = 0, VersaoArquivo = 0, CodigoEmpresa = 0;
  std::string Filial, CodigoFuncContr, OutraEmpresa, EscalaValeTransporte, PastaDestino, NomeArquivo;
  // "SDXV5_" + client + "_" + delivery month "MMYYYY" + ".TXT".
  void PrepararNomeArquivo();
};

class TnMoxDPVTSodexo : public pl::TnDMDovodOroza, public pl::TnDPGerarArquivoGeneratorBase {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  // Empty until LerParametros has built the name, so it has to run first.
  std::string GetFileNameArquivo() override { return FParametrizacao.NomeArquivo; }

  // Marital status code as the card company reads it: C, D, V or S.
  static std::string EstadoCivilSodexo(const std::string& codigo);
  // Fare as the shortest decimal text without its separator (4.25 gives 425, 4.50 gives 45).
  static std::string ValorBilheteSodexo(double valor);

 private:
  void LerParametros();
  void AbrirCursores();
  void CriarRecords();
  // Expects the collaborator cursor to be on a row, and marks the record as not to be written when
  // no person row is found.
  void PreencherColaborador(pl::TRecord* rec);

  std::unique_ptr<pl::TnClientDataSet> FCursorIdentificacaoEmpresa, FCursorInformacoesColaborador,
      FCursorInformacoesFuncPessoa;
  // Set by AbrirCursores and valid only while the cursors above are open.
  TMapVTSodexoEmpresa* FMapEmpresa = nullptr;
  TMapVTSodexoInformacoesColaborador* FMapColaborador = nullptr;
  TMapVTSodexoInformacoesFuncPessoa* FMapPessoa = nullptr;
  // Person rows by (company, contract): the row number of the first one.
  std::map<std::pair<long long, long long>, int> FLinhaPessoa;
  TParametrizacao FParametrizacao;
};
