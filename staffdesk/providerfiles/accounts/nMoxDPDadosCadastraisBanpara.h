#pragma once
// Banpará account-opening registration: 582-character lines with a header,
// one line per employee admitted in the period and a trailer with the count.
#include <memory>
#include <span>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/files/GeneratorFile.h"
#include "platform/screens/DM.h"

class TnMapEstabAgencia : public pl::TFieldMap {
 public:
  pl::MapField NUMEROCONTRATO{this, "NUMEROCONTRATO"};
};

class TnMapFunc : public pl::TFieldMap {
 public:
  pl::MapField MATRICULA{this, "MATRICULA"}, CPFFUNC{this, "CPFFUNC"}, NUMERORG{this, "NUMERORG"},
      ORGEMISRG{this, "ORGEMISRG"}, SIGLAESTADORG{this, "SIGLAESTADORG"}, NOMEFUNC{this, "NOMEFUNC"},
      DATAADM{this, "DATAADM"}, ENDERECO{this, "ENDERECO"}, COMPLENDER{this, "COMPLENDER"},
      BAIRROFUNC{this, "BAIRROFUNC"}, NUMEROENDER{this, "NUMEROENDER"}, NOMEMUNIC{this, "NOMEMUNIC"},
      SIGLAESTADO{this, "SIGLAESTADO"}, CEPFUNC{this, "CEPFUNC"}, DDDFONE{this, "DDDFONE"},
      NUMEROFONE{this, "NUMEROFONE"}, DATANASC{this, "DATANASC"}, NOMEPAI{this, "NOMEPAI"}, NOMEMAE{this, "NOMEMAE"},
      SEXO{this, "SEXO"}, ESTADOCIVIL{this, "ESTADOCIVIL"}, CONJUGE{this, "CONJUGE"}, GRAUINSTR{this, "GRAUINSTR"},
      NUMEROCONTA{this, "NUMEROCONTA"}, DIGITOCONTA{this, "DIGITOCONTA"}, NUMEROAGENCIA{this, "NUMEROAGENCIA"},
      TIPOCONTA{this, "TIPOCONTA"}, CODIGOTIPOCONTR{this, "CODIGOTIPOCONTR"}, TIPOCONTR{this, "TIPOCONTR"},
      RENDABRUTA{this, "RENDABRUTA"};
};

class TnMoxDPDadosCadastraisBanpara : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

  static int PegarEstadoCivil(int estadoCivil) { return estadoCivil <= 3 ? estadoCivil : 4; }
  static int PegarGrauInstrucao(int grau);
  static std::string PegarDestinoCredito(int tipoConta);
  static int CategoriaFuncionario(const std::string& tipoContr);

 private:
  void ValidarDados();
  void ConfigurarGerador();
  void CriarRecordsHeader();
  void CriarRecordsDetail();
  void CriarRecordsTrailler();
  void CarregarDados();

  std::unique_ptr<pl::TGeneratorFile> FGeneratorFile;
  TnMapFunc* FMapFunc = nullptr;
  TnMapEstabAgencia* FMapEstabAg = nullptr;
  int FCodigoEmpresa = 0, FCodigoEstabAgencia = 0, FCodigoBanco = 0, FNumeroAgencia = 0;
  long long FNumeroConta = 0;
  pl::TDateTime FDataInicial = 0, FDataFinal = 0;
  std::unique_ptr<pl::TnClientDataSet> curDados, curAgencFilial;
  std::string FPasta, FNomeArquivo;
};
