#pragma once
// Readers of the occupational-safety events imported straight into queued
// eSocial transactions (S-2210, S-2220, S-2221, S-2240): the bare event
// read by element names, the payroll company and contract found, then the
// checks and the persistence of the SST chain. One reader class per event
// and layout; the readers of one event share their code.
#include <memory>
#include <string>

#include "platform/files/XmlDocument.h"
#include "staffdesk/esocialimport/engine/nMoxEventoRetornoUtil.h"
#include "staffdesk/esocialimport/engine/nMoxeSocialEventoBind.h"

namespace staffdesk {

class TnMoxPersistirEventosImportacaoSST;

class TnMoxeSocialEventoSSTLeitor : public TnMoxeSocialEventoBindBase {
 public:
  TnMoxeSocialEventoSSTLeitor(pl::TnAviso* avisos, std::string nomeArquivo, int sequencia,
                              pl::TneSocialVersaoLeiaute versaoLeiaute, std::string nrRecibo, pl::TneSocialEvento evento,
                              const char* elementoEvento);

  // Reads the event, looks the company and contract up and runs the
  // template step; a document that cannot be read as the event only adds
  // "Não foi Possível Carregar o Arquivo XML: <file>: Evento: <event>".
  void Executar(const std::string& arquivoXML) override;
  bool ValidarEvento() override;
  void RegistrarAvisoValidacao() override;
  void ImportarEvento() override;

  pl::TneSocialEvento Evento() const { return FEventoSST; }
  std::string NomeEvento() const;
  int CodigoEmpresa() const { return FCodigoEmpresa; }
  int CodigoContrato() const { return FCodigoContrato; }
  // The registration number the contract is looked up by ("" but for S-2240).
  virtual std::string GetMatriculaVinculo() const { return {}; }

 protected:
  bool CarregarXML(const std::string& arquivoXML);
  // The event's own groups, below the event element.
  virtual void CarregarNos() = 0;
  void BuscarCodigoEmpresa();
  void BuscarCodigoContrato();
  // Hands the event's data to its data writer.
  virtual void PreencherDados(TnMoxPersistirEventosImportacaoSST& dados) = 0;
  // The bare event as text (what is validated, refused or stored).
  std::string TextoXML() const;
  std::string IdEvento() const { return FEventoNo.Attribute("Id"); }

  pl::TneSocialEvento FEventoSST;
  const char* FElementoEvento;
  std::shared_ptr<const pl::TnXMLDocument> FXMLBind;
  pl::TnXMLNode FEventoNo, FIdeEmpregador, FIdeVinculo;
  int FCodigoEmpresa = 0;
  int FCodigoContrato = 0;
  std::shared_ptr<TnMoxEventoRetornoUtil> FEventoRetorno;
};

// S-2210 (evtCAT): the accident date and the CAT type.
class TnMoxeSocialEventoSSTS2210Leitor : public TnMoxeSocialEventoSSTLeitor {
 public:
  TnMoxeSocialEventoSSTS2210Leitor(pl::TnAviso* a, std::string n, int s, pl::TneSocialVersaoLeiaute v, std::string r);

 protected:
  void CarregarNos() override;
  void PreencherDados(TnMoxPersistirEventosImportacaoSST& dados) override;
  pl::TnXMLNode FCat;
};

// S-2220 (evtMonit): the exam kind and the date of the first exam.
class TnMoxeSocialEventoSSTS2220Leitor : public TnMoxeSocialEventoSSTLeitor {
 public:
  TnMoxeSocialEventoSSTS2220Leitor(pl::TnAviso* a, std::string n, int s, pl::TneSocialVersaoLeiaute v, std::string r);
  // dtExm of the first exame; "" when the certificate lists none.
  std::string GetDataPrimeiroExame() const;

 protected:
  void CarregarNos() override;
  void PreencherDados(TnMoxPersistirEventosImportacaoSST& dados) override;
  pl::TnXMLNode FExMedOcup, FAso;
  std::vector<pl::TnXMLNode> FExame;
};

// S-2221 (evtToxic): exam date, laboratory and exam code.
class TnMoxeSocialEventoSSTS2221Leitor : public TnMoxeSocialEventoSSTLeitor {
 public:
  TnMoxeSocialEventoSSTS2221Leitor(pl::TnAviso* a, std::string n, int s, pl::TneSocialVersaoLeiaute v, std::string r);

 protected:
  void CarregarNos() override;
  void PreencherDados(TnMoxPersistirEventosImportacaoSST& dados) override;
  pl::TnXMLNode FIdeToxicologico;
};

// S-2240 (evtExpRisco): the start of the condition; the contract is found
// by the worker's registration number when the XML gives one.
class TnMoxeSocialEventoSSTS2240Leitor : public TnMoxeSocialEventoSSTLeitor {
 public:
  TnMoxeSocialEventoSSTS2240Leitor(pl::TnAviso* a, std::string n, int s, pl::TneSocialVersaoLeiaute v, std::string r);
  // ideVinculo's matricula element (any prefix or attributes); "" when absent.
  std::string GetMatriculaVinculo() const override;

 protected:
  void CarregarNos() override;
  void PreencherDados(TnMoxPersistirEventosImportacaoSST& dados) override;
  pl::TnXMLNode FInfoExpRisco;
};

#define FOLHA_LEITOR_SST(NOME, BASE)                                                                  \
  class NOME : public BASE {                                                                          \
   public:                                                                                            \
    NOME(pl::TnAviso* a, std::string n, int s, pl::TneSocialVersaoLeiaute v, std::string r)           \
        : BASE(a, std::move(n), s, v, std::move(r)) {}                                                \
  };
FOLHA_LEITOR_SST(TnMoxeSocialEventoS2210_01_00_00_Simplificado, TnMoxeSocialEventoSSTS2210Leitor)
FOLHA_LEITOR_SST(TnMoxeSocialEventoS2210_01_01_00, TnMoxeSocialEventoSSTS2210Leitor)
FOLHA_LEITOR_SST(TnMoxeSocialEventoSSTS2210_01_02_00, TnMoxeSocialEventoSSTS2210Leitor)
FOLHA_LEITOR_SST(TnMoxeSocialEventoSSTS2210_01_03_00, TnMoxeSocialEventoSSTS2210Leitor)
FOLHA_LEITOR_SST(TnMoxeSocialEventoS2220_01_00_00_Simplificado, TnMoxeSocialEventoSSTS2220Leitor)
FOLHA_LEITOR_SST(TnMoxeSocialEventoS2220_01_01_00, TnMoxeSocialEventoSSTS2220Leitor)
FOLHA_LEITOR_SST(TnMoxeSocialEventoSSTS2220_01_02_00, TnMoxeSocialEventoSSTS2220Leitor)
FOLHA_LEITOR_SST(TnMoxeSocialEventoSSTS2220_01_03_00, TnMoxeSocialEventoSSTS2220Leitor)
FOLHA_LEITOR_SST(TnMoxeSocialEventoSSTS2221_01_02_00, TnMoxeSocialEventoSSTS2221Leitor)
FOLHA_LEITOR_SST(TnMoxeSocialEventoSSTS2221_01_03_00, TnMoxeSocialEventoSSTS2221Leitor)
FOLHA_LEITOR_SST(TnMoxeSocialEventoS2240_01_00_00_Simplificado, TnMoxeSocialEventoSSTS2240Leitor)
FOLHA_LEITOR_SST(TnMoxeSocialEventoS2240_01_01_00, TnMoxeSocialEventoSSTS2240Leitor)
FOLHA_LEITOR_SST(TnMoxeSocialEventoS2240_01_02_00, TnMoxeSocialEventoSSTS2240Leitor)
FOLHA_LEITOR_SST(TnMoxeSocialEventoS2240_01_03_00, TnMoxeSocialEventoSSTS2240Leitor)
#undef FOLHA_LEITOR_SST

// The SST Binds: the reader of the file's layout code (7 or 8 the S-1.0
// reader, 9 S-1.1, 11 S-1.2, 12 S-1.3; S-2221 has only 11 and 12) made and
// run on the file. A code without reader adds a notice naming the file
// and reads nothing.
class TnMoxeSocialEventoSSTBind : public TnMoxeSocialEventoBind {
 public:
  void Executar() override;

 protected:
  virtual std::unique_ptr<TnMoxeSocialEventoBindBase> CriarLeitor(int codigoLeiaute) = 0;
  virtual pl::TneSocialEvento EventoSST() const = 0;
};

#define FOLHA_BIND_SST(NOME)                                                                           \
  class NOME : public TnMoxeSocialEventoSSTBind {                                                      \
   public:                                                                                             \
    static std::shared_ptr<TnMoxeSocialEventoBind> New() { return std::make_shared<NOME>(); }          \
                                                                                                       \
   protected:                                                                                          \
    std::unique_ptr<TnMoxeSocialEventoBindBase> CriarLeitor(int codigoLeiaute) override;               \
    pl::TneSocialEvento EventoSST() const override;                                                    \
  };
FOLHA_BIND_SST(TnMoxeSocialEventoS2210Bind)
FOLHA_BIND_SST(TnMoxeSocialEventoS2220Bind)
FOLHA_BIND_SST(TnMoxeSocialEventoS2221Bind)
FOLHA_BIND_SST(TnMoxeSocialEventoS2240Bind)
#undef FOLHA_BIND_SST

}  // namespace staffdesk
