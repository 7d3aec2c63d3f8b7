// Project files "PROJEKT/<name>.ovp": any file reads, and its document list written back
// reads the same.
#include "fuzzsupport.h"
#include "projectfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Fuzz::writeFile(QStringLiteral("PROJEKT/fuzz.ovp"), Fuzz::bytes(data, size));
    const ProjectFile::Data project = ProjectFile::read(path);
    for (const QString &file : project.files) {
        Fuzz::require(!file.isEmpty());
        ProjectFile::isPicture(file);
        ProjectFile::linkText(file);
    }
    ProjectFile::saveFiles(path, project.files);
    const ProjectFile::Data again = ProjectFile::read(path);
    Fuzz::require(again.files == project.files);
    Fuzz::require(again.root == project.root);
    ProjectFile::checkName(Fuzz::text(data, size), nullptr);
    return 0;
}
