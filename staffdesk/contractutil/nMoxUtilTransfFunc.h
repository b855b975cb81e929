#pragma once
// The contract code a contract receives in the company it is transferred to:
// the numbering of its class of contract types (2 and 8 apart from the
// others) goes on, over contracts and preliminary contracts; a code that is
// taken falls back to the company's highest code plus 1.
#include <cstdint>
#include <memory>

namespace staffdesk {

class InMoxTransfFuncBuscaProximoContrato {
 public:
  virtual ~InMoxTransfFuncBuscaProximoContrato() = default;
  virtual std::shared_ptr<InMoxTransfFuncBuscaProximoContrato> SetCodigoEmpresa(std::int32_t ACodigoEmpresa) = 0;
  virtual std::shared_ptr<InMoxTransfFuncBuscaProximoContrato> SetCodigoFuncContrOrigem(
      std::int32_t ACodigoFuncContrOrigem) = 0;
  // Reads the database; writes nothing.
  virtual std::int32_t GetProximoCodigo() = 0;
};

class TnMoxTransfFuncBuscaProximoContrato
    : public InMoxTransfFuncBuscaProximoContrato,
      public std::enable_shared_from_this<TnMoxTransfFuncBuscaProximoContrato> {
 public:
  static std::shared_ptr<InMoxTransfFuncBuscaProximoContrato> New();

  std::shared_ptr<InMoxTransfFuncBuscaProximoContrato> SetCodigoEmpresa(std::int32_t ACodigoEmpresa) override;
  std::shared_ptr<InMoxTransfFuncBuscaProximoContrato> SetCodigoFuncContrOrigem(
      std::int32_t ACodigoFuncContrOrigem) override;
  std::int32_t GetProximoCodigo() override;

 private:
  std::int32_t MaiorCodigo(const char* filtro) const;

  std::int32_t FCodigoEmpresa = 0;
  std::int32_t FCodigoFuncContrOrigem = 0;
};

}  // namespace staffdesk
