#pragma once
// Alelo transport-voucher order: 240-character lines with the header, the
// delivery address, four lines per employee (user, benefit, home, mother)
// and the trailer with the count of each line type.
#include <memory>
#include <span>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/files/GerarArquivoGenerator.h"
#include "platform/screens/DM.h"
#include "staffdesk/providerfiles/transport/BaseDiasValeTransporte.h"

struct TParametrizacaoAleloVT {
  pl::TDateTime DataGeracao = 0;
  int NumeroSeqDia = 0;
  pl::TDateTime DataInicial = 0, DataFinal = 0;
  std::string CodigoEmpresa, Filial, CodigoFuncContr, OutraEmpresa, EscalaValeTransporte, PastaDestino, NomeArquivo;
  std::string GetNumeroSeqDia() const;
  // Generation date "YYYYMMDD" + sequence + ".APS"; asks before replacing a file.
  void PrepararNomeArquivo();
};

struct TContadorRegistro {
  int QtdeTipo0 = 0, QtdeTipo1 = 0, QtdeTipo2 = 0, QtdeTipo3 = 0, QtdeTipo4 = 0, QtdeTipo5 = 0, QtdeTipo9 = 0;
  void LimparContadores() { *this = TContadorRegistro{}; }
};

class TnMoxDPExportAleloValeTransporte : public pl::TnDMDovodOroza, public pl::TnDPGerarArquivoGeneratorBase {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  std::string GetFileNameArquivo() override { return FParametrizacao.NomeArquivo; }

 private:
  void LerParametros();
  void AbrirCursores();
  void CriarRecords();
  std::string Coluna(pl::TnClientDataSet& c, const char* nome) const;
  long long Inteiro(pl::TnClientDataSet& c, const char* nome) const;
  // Positions a per-employee cursor on the current user; false: the line is left out.
  bool NaLinhaDoUsuario(pl::TnClientDataSet& c, const vt::TIndiceChave& indice, pl::TRecord* rec);

  std::unique_ptr<pl::TnClientDataSet> FCursorCabecalho, FCursorEndereco, FCursorUsuario, FCursorBeneficio,
      FCursorResidencia, FCursorDados;
  vt::TIndiceChave FIndiceEndereco, FIndiceBeneficio, FIndiceResidencia, FIndiceDados;
  std::string FFiltroEnderecoEmpresa, FFiltroPadrao;
  TContadorRegistro FContadorRegistro;
  TParametrizacaoAleloVT FParametrizacao;
};
